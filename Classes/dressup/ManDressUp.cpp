/*
 * Describes a room without scarves as data for DressUpScene, and turns off the restoring of its
 * background. With no strip arrows, the strip page changes only when a category is chosen:
 * backgrounds raise their button from 284 to 294, and the others put it nowhere new. The idle
 * animation runs on figure index 4, the fifth sprite, so adding or removing a row before it means
 * changing that index too.
 */
#include "dressup/ManDressUp.h"

namespace {

// His three buttons stand together; the strip's second page only lifts the background button.
const DressUpLayout kManDressUp{
    .screen = ScreenId::ManDressUp,
    .plates = {{
        {kPlatePicture, kPlateTop, kStay, kStay},
        {kPlatePicture, kPlateMiddle, kStay, kStay},
        {kPlatePicture, kPlateBottom, kStay, kStay},
    }},
    .categories = {{DressUpCategory::Hat,
                    {kHatButtonPicture, kStripTop, placeAt(kStripTop), kStay}},
                   {DressUpCategory::Glasses,
                    {kGlassesButtonPicture, kStripMiddle, placeAt(kStripMiddle), kStay}},
                   {DressUpCategory::Background,
                    {kBackgroundButtonPicture, kStripBottom, kStay, placeAt({82, 294})}}},
    .stripArrows = false,
    .panel = {{DressUpCategory::Hat,
               "clip_%d.png",
               0,
               {kHatRows, kHatRows},
               "clip_wear%d.png",
               {},
               nullptr,
               {512, 400}},
              {DressUpCategory::Glasses,
               "santa_spec_panel%d.png",
               0,
               {kOneChoiceRows, kOneChoiceRows},
               "santa_spec%d.png",
               WornTarget::Glasses,
               &cat_dressup_sunglass,
               {}},
              kBackgroundPanel},
    // The mustache's two halves lie under and over the face.
    .figure = {{{"santa_body_ipad.png", {494, 115}}},
               {{"2.png", {250, 15}}},
               {{"1.png", {750, 15}}},
               {{"santa_Wet_Hair_mustache-_bath1_ipad.png", {510, 175}}},
               {{"santa_Normal_Play_Animation1.png", {512, 332}}},
               {{"santa_Wet_Hair_mustache1_bath_ipad.png", {510, 240}}}},
    .animated = 4,
    .idleFrames = {"santa_Normal_Play_Animation1.png", "santa_Normal_Play_Animation2.png"},
    .worn = {{WornTarget::Glasses, {"sunglass0_character_ipad.png", {512, 333}}}},
};

}  // namespace

// Only the layout is passed up. The empty Reset_Dress below overrides the one build() calls, so
// the room opens on its first background even when Level_Maintain is set, though wear() still
// records each choice.
Level4_Cat_DressUp::Level4_Cat_DressUp() : ScreenClass(kManDressUp) {}

// His background is never restored.
void Level4_Cat_DressUp::Reset_Dress() {}
