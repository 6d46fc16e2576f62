// Every icon of every page of every category, against the room's table as written here: its
// picture, its place, and what touching it does.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DressUpFixture.h"
#include "app/GameState.h"

namespace {

using namespace dressup_testing;

using Rows = std::array<float, 4>;

// One category of one character, with everything the room should show and do for it. The values
// are written out here and not read from the room, so a wrong entry in its own table shows up.
struct PanelCase {
    const char* name;
    Character character;
    DressUpCategory category;
    // The hat cases touch the glasses button first, so that the hat button is pressed from another
    // category. The girl's background needs the next arrow, after which the hat button's place
    // chooses backgrounds.
    std::vector<engine::Vec2> buttons;  // touched in turn to choose the category
    const char* icon;                   // "%d": the item number
    // Icon i carries number i + firstNumber: icon 0 is "lady_glass0.png" but "background1.png", as
    // backgrounds count from 1.
    int firstNumber;
    // Heights of the icons, one row of four per page, in icon order; x is 955 for all of them.
    std::array<Rows, 2> rows;
    const char* worn;  // "%d": the item number (the hat's: its tag)
    WornTarget target;
    // The global that remembers the chosen item. It is null for hats, and is not followed for them
    // because expectItems treats them apart.
    int32_t* record;
};

// Puts the number in place of the first "%d": "clip_wear%d.png" with 3 gives "clip_wear3.png". The
// pattern must contain one; without it the search finds no position and replace throws.
std::string numbered(const char* pattern, int n) {
    std::string s = pattern;
    s.replace(s.find("%d"), 2, std::to_string(n));
    return s;
}

class Panels : public DressUpBase, public ::testing::WithParamInterface<PanelCase> {
  protected:
    // Tells the shared fixture whose room to enter, here from the case and not from a plain
    // character parameter.
    const Character& who() const override { return GetParam().character; }

    void choose() {
        for (engine::Vec2 p : GetParam().buttons)
            touch(p);
    }
    // The shown icons are those of the page, at their rows; every other icon is hidden.
    void expectPage(int page) {
        const PanelCase& c = GetParam();
        for (size_t category = 0; category < kCategoryCount; ++category)
            for (int i = 0; i < 8; ++i) {
                // Not every category of every character has icons, so a slot may be empty.
                const auto& icon = room().icons[category][size_t(i)];
                if (!icon) continue;
                // Four icons to a page: 0 to 3 on page 1, 4 to 7 on page 2. Icon 5 has 5 / 4 = 1,
                // so it shows when page - 1 is 1, at row 5 % 4 = 1.
                const bool shown = category == size_t(c.category) && i / 4 == page - 1;
                const engine::Vec2 expected =
                    shown ? engine::Vec2{955, c.rows[size_t(page - 1)][size_t(i % 4)]} : kFarAway;
                EXPECT_EQ(at(*icon), expected) << "category " << category << " icon " << i;
                // A case knows the picture names of its own category only; icons of other
                // categories are checked just for being hidden.
                if (category == size_t(c.category)) {
                    EXPECT_EQ(icon->imageName(), numbered(c.icon, i + c.firstNumber));
                }
            }
    }
    // Touching each icon of the page shown.
    void expectItems(int page) {
        // The given page must already be showing, as icons are touched by place and not by number.
        const PanelCase& c = GetParam();
        for (int k = 0; k < 4; ++k) {
            const int i = (page - 1) * 4 + k;
            const engine::Vec2 p{955, c.rows[size_t(page - 1)][size_t(k)]};
            if (c.category == DressUpCategory::Hat) {
                // Hats add up where other items replace each other. The count before the touch is
                // kept because it gives the new band its tag: with 2 hats on, the next has tag
                // 1002 and the count becomes 3.
                const int32_t count = room().Hat_Count;
                touch(p);
                // The first hat icon is touched like the others, but no new band is looked for.
                if (i == 0) continue;
                ASSERT_EQ(room().Hat_Count, count + 1) << "icon " << i;
                EXPECT_EQ(static_cast<engine::Sprite*>(band(1000 + count))->imageName(),
                          numbered(c.worn, i));
            } else {
                // The other categories have a single sprite per target, so each touch changes its
                // picture and overwrites the recorded number.
                touch(p);
                EXPECT_EQ(room().wornSprites[size_t(c.target)]->imageName(),
                          numbered(c.worn, i + c.firstNumber))
                    << "icon " << i;
                EXPECT_EQ(*c.record, i + c.firstNumber);
            }
        }
    }
};

TEST_P(Panels, EveryIconOfBothPagesStandsAndActsAsItsRowSays) {
    // Goes through the pages in the order a player would, since each step starts from what the
    // last one left: page 1 and its items, down to page 2 and its items, and up again.
    choose();
    EXPECT_TRUE(room().Category_Flag[size_t(GetParam().category)]);
    expectPage(1);
    expectItems(1);
    touch(kDownArrow);
    EXPECT_EQ(room().Category_Page[size_t(GetParam().category)], 2);
    // There are two pages, so on the second the down arrow is moved out of the way and the up
    // arrow takes its place on the panel.
    EXPECT_EQ(at(*room().downArrow), kFarAway);
    EXPECT_EQ(at(*room().upArrow), kUpArrow);
    expectPage(2);
    expectItems(2);
    touch(kUpArrow);
    expectPage(1);
    EXPECT_EQ(at(*room().downArrow), kDownArrow);
    // Chosen again from page 2, a category starts on page 1.
    touch(kDownArrow);
    // Page 2 is showing here. Cases with a single button press the button of the category that is
    // already chosen, and that too must go back to page 1.
    choose();
    expectPage(1);
}

constexpr engine::Vec2 kNextArrow{137, 150};
// The same place on the panel chooses the scarf for the girl and the background for the man.
constexpr engine::Vec2 kGirlScarf{82, 284}, kManBackground{82, 284};
// Design y runs upward, so the falling numbers list the icons from top to bottom. The second page
// of the girl's hats has heights of its own.
constexpr Rows kHat1{555, 455, 355, 255}, kGirlHat2{500, 400, 330, 230};
constexpr Rows kOneChoice{555, 445, 335, 225}, kBackgrounds{530, 430, 320, 215};

// The names at the front of the cases become the ends of the test names, so they must be unique
// and hold only letters and digits. The girl's and the man's cases for glasses and backgrounds
// watch the same globals.
INSTANTIATE_TEST_SUITE_P(Rows, Panels,
                         ::testing::Values(PanelCase{"GirlHat",
                                                     kGirl,
                                                     DressUpCategory::Hat,
                                                     {kGlassesButton, kHatButton},
                                                     "Lady_santa_hair band (%d).png",
                                                     0,
                                                     {kHat1, kGirlHat2},
                                                     "Lady_santa_hair band_wear (%d).png",
                                                     {},
                                                     nullptr},
                                           PanelCase{"GirlGlasses",
                                                     kGirl,
                                                     DressUpCategory::Glasses,
                                                     {kGlassesButton},
                                                     "lady_glass%d.png",
                                                     0,
                                                     {kOneChoice, kOneChoice},
                                                     "lady_glass_wear%d.png",
                                                     WornTarget::Glasses,
                                                     &cat_dressup_sunglass},
                                           PanelCase{"GirlScarf",
                                                     kGirl,
                                                     DressUpCategory::Scarf,
                                                     {kGirlScarf},
                                                     "lady_scafe%d.png",
                                                     0,
                                                     {kOneChoice, kOneChoice},
                                                     "lady_scafe_wear%d.png",
                                                     WornTarget::Scarf,
                                                     &cat_dressup_scaf},
                                           PanelCase{"GirlBackground",
                                                     kGirl,
                                                     DressUpCategory::Background,
                                                     {kNextArrow, kHatButton},
                                                     "background%d.png",
                                                     1,
                                                     {kBackgrounds, kBackgrounds},
                                                     "background_%d.png",
                                                     WornTarget::Background,
                                                     &cat_dressup_background},
                                           PanelCase{"ManHat",
                                                     kMan,
                                                     DressUpCategory::Hat,
                                                     {kGlassesButton, kHatButton},
                                                     "clip_%d.png",
                                                     0,
                                                     {kHat1, kHat1},
                                                     "clip_wear%d.png",
                                                     {},
                                                     nullptr},
                                           PanelCase{"ManGlasses",
                                                     kMan,
                                                     DressUpCategory::Glasses,
                                                     {kGlassesButton},
                                                     "santa_spec_panel%d.png",
                                                     0,
                                                     {kOneChoice, kOneChoice},
                                                     "santa_spec%d.png",
                                                     WornTarget::Glasses,
                                                     &cat_dressup_sunglass},
                                           PanelCase{"ManBackground",
                                                     kMan,
                                                     DressUpCategory::Background,
                                                     {kManBackground},
                                                     "background%d.png",
                                                     1,
                                                     {kBackgrounds, kBackgrounds},
                                                     "background_%d.png",
                                                     WornTarget::Background,
                                                     &cat_dressup_background}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
