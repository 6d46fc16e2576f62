/*
 * Describes one room as data that DressUpScene builds and runs; the only behaviour here is handing
 * over the table. Strip page 1 shows hats, glasses and scarves, and page 2 hides them with the
 * bottom plate and puts the background button at the top. Panel rows are found by category, so
 * their order, with scarves before glasses, only affects the order in which icons are created. The
 * second hat page has its own uneven rows, starting at 500 instead of 555.
 */
#include "dressup/GirlDressUp.h"

namespace {

// Her strip has two pages: the background button alone on the second.
const DressUpLayout kGirlDressUp{
    .screen = ScreenId::GirlDressUp,
    .plates = {{
        {kPlatePicture, kPlateTop, kStay, kStay},
        {kPlatePicture, kPlateMiddle, kStay, kStay},
        {kPlatePicture, kPlateBottom, placeAt(kPlateBottom), kHide},
    }},
    .categories = {{DressUpCategory::Hat,
                    {kHatButtonPicture, kStripTop, placeAt(kStripTop), kHide}},
                   {DressUpCategory::Glasses,
                    {kGlassesButtonPicture, kStripMiddle, placeAt(kStripMiddle), kHide}},
                   {DressUpCategory::Scarf,
                    {"dressup_scarf_ipad.png", kStripBottom, placeAt(kStripBottom), kHide}},
                   {DressUpCategory::Background,
                    {kBackgroundButtonPicture, std::nullopt, kHide, placeAt(kStripTop)}}},
    .stripArrows = true,
    .panel = {{DressUpCategory::Hat,
               "Lady_santa_hair band (%d).png",
               0,
               {kHatRows, {500, 400, 330, 230}},
               "Lady_santa_hair band_wear (%d).png",
               {},
               nullptr,
               {512, 500}},
              {DressUpCategory::Scarf,
               "lady_scafe%d.png",
               0,
               {kOneChoiceRows, kOneChoiceRows},
               "lady_scafe_wear%d.png",
               WornTarget::Scarf,
               &cat_dressup_scaf,
               {}},
              {DressUpCategory::Glasses,
               "lady_glass%d.png",
               0,
               {kOneChoiceRows, kOneChoiceRows},
               "lady_glass_wear%d.png",
               WornTarget::Glasses,
               &cat_dressup_sunglass,
               {}},
              kBackgroundPanel},
    // Her body is widened by 0.15 of the mean design scale.
    .figure = {{{"body1.png", {515, 270}}, 0.15f}},
    .animated = 0,
    .idleFrames = {"body1.png", "body2.png"},
    .worn = {{WornTarget::Glasses, {"lady_glass_wear0.png", {512, 333}}},
             {WornTarget::Scarf, {"lady_scafe_wear0.png", {500, 100}}}},
};

}  // namespace

// The scene keeps a reference to the layout, not a copy, so the table has to outlive it; at
// namespace scope it does.
Level3_Dog_DressUp::Level3_Dog_DressUp() : ScreenClass(kGirlDressUp) {}
