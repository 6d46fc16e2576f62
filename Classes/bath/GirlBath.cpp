/*
 * Describes the girl's bath as data alone: pictures, places, z-orders and reaction frames, handed
 * to the shared scene by the constructor. BathScene keeps a reference to the layout, so it must
 * outlive the scene, which a constant at namespace scope does.
 */
#include "bath/GirlBath.h"

namespace {

// Masks and dark overlays both list cream 1 first, because creamIndex picks from either by the
// same number. Dry and wet hair name one picture, so the towel's drying sets the same hair again.
const BathLayout kGirlBath{
    .screen = ScreenId::GirlBath,
    // Shower, shampoo, towel, cream 1, cream 2, tissue.
    .toolButtons = {{
        {{42, 534}, {{42, 534}}},
        {{42, 334}, {{42, 334}}},
        {{42, 114}, {{42, 114}}},
        {{982, 584}, {}},
        {{982, 374}, {}},
        {{982, 164}, {}},
    }},
    .character = {{592, 400}, 0},
    .decorations = {{"2_girl.png", {290, 70}, 7},
                    {"1_girl.png", {893, 70}, 7},
                    {"dress.png", {592, 230}, 7}},
    .hair = {{582, 599}, 0},
    .darkOverlays = {{{"santa_girl_dark.png", {591, 440}, 2},
                      {"santa_girl_dark2.png", {591, 440}, 2}}},
    .maskOverlay = {{591, 440}, 0},
    .creamMasks = {"santa_girl_maksh1.png", "santa_girl_maksh2.png"},
    .dryHair = "hair.png",
    .wetHair = "hair.png",
    .calmFace = "santagirl_Normal_Bath_Animation1.png",
    .reactions = {{
        {"santagirl_Normal_Bath_Animation1.png", "santagirl_Normal_Bath_Animation2.png"},
        {"santagirl_Happy_Bath_Animation1.png", "santagirl_Happy_Bath_Animation2.png"},
        {"santagirl_sad_Bath_Animation1.png", "santagirl_sad_Bath_Animation2.png"},
        {"santagirl_Blow_Bath_Animation1.png", "santagirl_Blow_Bath_Animation2.png",
         "santagirl_Blow_Bath_Animation1.png"},
    }},
};

}  // namespace

Level3_Dog_Bath::Level3_Dog_Bath() : ScreenClass(kGirlBath) {}
