/*
 * Holds the girl's salon as data, one layout constant that the constructor passes to the shared
 * scene.
 */
#include "hair/GirlSalon.h"

namespace {

// With a widening of 0.15 and design scales of 1, the face gets scale x 1 + 0.15 x 1 = 1.15.
const SalonLayout kGirlSalon{
    .screen = ScreenId::GirlSalon,
    .itemScaleX = 1,
    .body = {"santa_body_ipad.png", {515, 120}, 0},
    .face = {"santagirl_Normal_Play_Animation1.png", {515, 350}, 6},
    .faceWidening = 0.15f,
    .decorations = {},
    .reactions = {{
        {"santagirl_Normal_Play_Animation1.png", "santagirl_Normal_Play_Animation2.png"},
        {"santagirl_happy_Play_Animation1.png", "santagirl_happy_Play_Animation2.png"},
        {"santagirl_sad_Play_Animation1.png", "santagirl_sad_Play_Animation2.png"},
        {"santagirl_Blow_Play_Animation1.png", "santagirl_Blow_Play_Animation2.png"},
        {"santagirl_Weird_Play_Animation1.png", "santagirl_Weird_Play_Animation2.png"},
    }},
    .oiledFace = "santagirl_Normal_Play_Animation2.png",
};

}  // namespace

santa_female::santa_female() : ScreenClass(kGirlSalon) {}
