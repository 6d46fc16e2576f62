/*
 * Gives the man's bath its layout and the two answers in which it departs from the shared scene:
 * the z-order of the dark overlays during painting and the parts of a snapshot. The snapshot's
 * list is looked up by the two cream flags each time it is asked for, so it follows what is
 * painted at that moment. The scene refers to the layout without copying it, which is why it is a
 * constant that lasts as long as the program.
 */
#include "bath/ManBath.h"

namespace {

// The order of the decorations matters: the snapshot table names them by position, Decoration1 to
// Decoration4, so moving or removing an entry changes what a snapshot draws.
const BathLayout kManBath{
    .screen = ScreenId::ManBath,
    // Shower, shampoo, towel, cream 1, cream 2, tissue.
    .toolButtons = {{
        {{42, 534}, {{42, 534}}},
        {{42, 354}, {{42, 334}}},
        {{42, 144}, {{42, 114}}},
        {{982, 534}, {{992, 534}}},
        {{982, 354}, {{992, 334}}},
        {{982, 144}, {{992, 114}}},
    }},
    .character = {{592, 445}, 6},
    .decorations = {{"2.png", {360, 149}, 3},
                    {"1.png", {800, 149}, 3},
                    {"santa_Wet_Hair_mustache-_bath1_ipad.png", {600, 300}, 4},
                    {"santa_Wet_Hair_mustache1_bath_ipad.png", {603, 348}, 6}},
    .hair = {{592, 599}, 6},
    .darkOverlays = {{{"santa_man-dark1.png", {591, 480}, 7},
                      {"santa_man-dark2.png", {591, 480}, 7}}},
    .maskOverlay = {{591, 480}, 0},
    .creamMasks = {"santa_man-maksh1.png", "santa_man-maksh2.png"},
    .dryHair = "santa_Dry_Hair_bath_ipad.png",
    .wetHair = "santa_Wet_Hair_bath_ipad.png",
    .calmFace = "santa_face_normal1.png",
    .reactions = {{
        {"santa_Normal_Bath_Animation1.png", "santa_Normal_Bath_Animation2.png"},
        {"santa_Happy_Bath_Animation1.png", "santa_Happy_Bath_Animation2.png"},
        {"santa_Sad_Bath_Animation1.png", "santa_Sad_Bath_Animation2.png"},
        {"santa_Blow_Bath_Animation1.png", "santa_Blow_Bath_Animation2.png",
         "santa_Blow_Bath_Animation1.png"},
    }},
};

// Above the paint layer and the hair while a cream is painted.
constexpr int kPaintingDarkOverlayZ = 7;

// The decorations, in the order they are added.
constexpr BathPart kTwo = BathPart::Decoration1, kOne = BathPart::Decoration2,
                   kWetMustache1 = BathPart::Decoration3, kWetMustache2 = BathPart::Decoration4;
// The dark overlays are numbered like the creams, and a row of the table leaves out the overlay of
// a cream that is applied.
constexpr BathPart kBackground = BathPart::Background, kCharacter = BathPart::Character,
                   kHair = BathPart::Hair, kDark1 = BathPart::DarkOverlay1,
                   kDark2 = BathPart::DarkOverlay2;

// The snapshot's drawing order, by [Cream1_Applied][Cream2_Applied].
const std::vector<BathPart> kSnapshotOrders[2][2] = {
    {
        {kBackground, kCharacter, kWetMustache1, kWetMustache2, kDark1, kDark2, kTwo, kOne, kHair},
        {kBackground, kCharacter, kDark1, kTwo, kOne, kHair, kWetMustache1, kWetMustache2},
    },
    {
        {kBackground, kCharacter, kDark2, kHair, kWetMustache1, kWetMustache2, kTwo, kOne},
        {kBackground, kCharacter, kCharacter, kHair, kWetMustache1, kWetMustache2, kTwo, kOne},
    },
};

}  // namespace

Level4_Cat_Bath::Level4_Cat_Bath() : ScreenClass(kManBath) {}

int Level4_Cat_Bath::paintingDarkOverlayZ() const {
    return kPaintingDarkOverlayZ;
}

std::vector<BathPart> Level4_Cat_Bath::snapshotParts() const {
    // The flags index as 0 or 1. With cream 1 applied and cream 2 not, row [1][0] is taken, which
    // draws kDark2 but not kDark1.
    return kSnapshotOrders[size_t(Cream1_Applied)][size_t(Cream2_Applied)];
}
