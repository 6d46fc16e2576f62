/*
 * Holds the man's salon as data, one layout constant that the constructor passes to the shared
 * scene.
 */
#include "hair/ManSalon.h"

namespace {

const SalonLayout kManSalon{
    .screen = ScreenId::ManSalon,
    .itemScaleX = 0.8f,
    .body = {"santa_body_ipad.png", {500, 30}, 0},
    .face = {"santa_face_normal1.png", {500, 320}, 6},
    .faceWidening = 0,
    .decorations = {{"2.png", {250, 15}, 3},
                    {"1.png", {750, 15}, 3},
                    {"santa_Wet_Hair_mustache-_bathnew_ipad.png", {510, 175}, 4},
                    {"santa_Wet_Hair_mustache1_bath_ipad.png", {510, 220}, 6}},
    .reactions = {{
        {"santa_Normal_Play_Animation1.png", "santa_Normal_Play_Animation2.png"},
        {"santa_Happy_Play_Animation1.png", "santa_Happy_Play_Animation2.png"},
        {"santa_Sad_Play_Animation1.png", "santa_Sad_Play_Animation2.png"},
        {"santa_Blow_Play_Animation1.png", "santa_Blow_Play_Animation2.png"},
        {"santa_Weard_Play_Animation1.png", "santa_Weard_Play_Animation2.png"},
    }},
    .oiledFace = "santa_face_normal1.png",
};

}  // namespace

Level4_Cat_HairCut::Level4_Cat_HairCut() : ScreenClass(kManSalon) {}
