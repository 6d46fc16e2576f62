// The atlas packer: every picture inside its page with its border, no two borders overlapping,
// pictures too big for a page left to textures of their own, pages trimmed to what they hold.
#include <gtest/gtest.h>

#include <random>

#include "AtlasPacker.h"
#include "TightPacking.h"

namespace {

using engine::AtlasLayout;
using engine::AtlasSlot;
using engine::PictureSize;

// Packs lists of picture sizes into pages and checks the resulting layout by geometry. The table
// of PackCase rows goes through one parameterised test, which rebuilds each picture's bordered box
// from its slot and compares it with its page and with the boxes before it. That test accepts any
// valid arrangement; the separate tests below pin down page choice, corner positions, trimmed
// sizes and the unbordered packTightly().
constexpr size_t kAnyPageCount = SIZE_MAX;

struct PackCase {
    const char* name;
    // The longest side a page may have, and the border added on all four sides of a picture, both
    // in pixels.
    int edge, padding;
    std::vector<PictureSize> pictures;
    size_t pages;               // kAnyPageCount: not checked
    std::vector<size_t> alone;  // indices that get a texture of their own
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const PackCase& c, std::ostream* out) {
    *out << c.name;
}

// Seeded: a failure replays.
std::vector<PictureSize> randomPictures(unsigned seed, int count, int largest) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(1, largest);
    std::vector<PictureSize> pictures;
    // Braced initialisers are evaluated left to right, so the width is drawn before the height and
    // a seed keeps giving the same sizes.
    for (int i = 0; i < count; ++i)
        pictures.push_back({side(random), side(random)});
    return pictures;
}

class AtlasPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPacking, KeepsEveryPictureWithItsBorderInsideItsPageAndApart) {
    const PackCase& c = GetParam();
    const AtlasLayout layout = engine::packAtlas(c.pictures, c.edge, c.padding);
    // Slots match pictures by index, so the loop below can't go on if the counts differ.
    ASSERT_EQ(layout.slots.size(), c.pictures.size());
    if (c.pages != kAnyPageCount) {
        EXPECT_EQ(layout.pages.size(), c.pages);
    }
    // A picture with its border, half-open: x1 and y1 are the first pixels past it.
    struct Box {
        int page, x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (size_t i = 0; i < c.pictures.size(); ++i) {
        const AtlasSlot& slot = layout.slots[i];
        const bool alone = std::find(c.alone.begin(), c.alone.end(), i) != c.alone.end();
        // Checked both ways: a listed picture must not be on a page, and an unlisted one must be.
        EXPECT_EQ(slot.page == AtlasSlot::kOwnTexture, alone) << "picture " << i;
        if (slot.page == AtlasSlot::kOwnTexture) continue;
        // Stops before the page index is used. The cast turns a negative index into a huge one, so
        // it fails here too.
        ASSERT_LT(size_t(slot.page), layout.pages.size());
        const PictureSize page = layout.pages[size_t(slot.page)];
        EXPECT_LE(page.width, c.edge);
        EXPECT_LE(page.height, c.edge);
        // A slot holds the corner of the picture itself, so the border is added outwards: 30x30 at
        // (1, 1) with padding 1 gives the box 0 to 32.
        const Box box{slot.page, slot.x - c.padding, slot.y - c.padding,
                      slot.x + c.pictures[i].width + c.padding,
                      slot.y + c.pictures[i].height + c.padding};
        EXPECT_GE(box.x0, 0) << "picture " << i;
        EXPECT_GE(box.y0, 0) << "picture " << i;
        EXPECT_LE(box.x1, page.width) << "picture " << i;
        EXPECT_LE(box.y1, page.height) << "picture " << i;
        for (size_t j = 0; j < boxes.size(); ++j) {
            const Box& o = boxes[j];
            // Touching edges count as apart. Four 24x24 pictures with padding 4 are 32x32 boxes
            // that fill a 64 page only by sharing edges.
            const bool apart = o.page != box.page || box.x1 <= o.x0 || o.x1 <= box.x0 ||
                               box.y1 <= o.y0 || o.y1 <= box.y0;
            EXPECT_TRUE(apart) << "picture " << i << " overlaps an earlier one";
        }
        boxes.push_back(box);
    }
}

// Expected page counts follow from bordered sizes. 30x14 with border 1 is 32x16, so two fill a 32
// page and a third opens another. 31 becomes 33 and stays alone. In the last case a screen is
// 1026x770: two abreast need 2052 and three stacked need 2310, both over 2048, so three screens
// take two pages.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasPacking,
    ::testing::Values(
        PackCase{"one", 64, 1, {{10, 12}}, 1, {}},
        PackCase{"exactly one page with its border", 32, 1, {{30, 30}}, 1, {}},
        PackCase{"one pixel too big stays alone", 32, 1, {{31, 30}, {4, 4}}, 1, {0}},
        PackCase{"only too big ones make no page", 16, 2, {{13, 3}, {3, 13}}, 0, {0, 1}},
        PackCase{"two a page, then a new page", 32, 1, {{30, 14}, {30, 14}, {30, 14}}, 2, {}},
        PackCase{"four fill a page, borders and all",
                 64,
                 4,
                 {{24, 24}, {24, 24}, {24, 24}, {24, 24}},
                 1,
                 {}},
        PackCase{"no border", 16, 0, {{8, 8}, {8, 8}, {8, 8}, {8, 8}}, 1, {}},
        PackCase{"many small ones on one page", 256, 1, randomPictures(7, 60, 20), 1, {}},
        PackCase{"many of all sizes", 128, 2, randomPictures(11, 80, 60), kAnyPageCount, {}},
        PackCase{"screen-sized and small",
                 2048,
                 1,
                 {{1024, 768}, {60, 60}, {1024, 768}, {1100, 40}, {500, 300}, {1024, 768}},
                 2,
                 {}}),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        // GoogleTest allows only letters, digits and underscores in test names, so spaces and
        // commas are replaced; names must still differ afterwards.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(AtlasPacker, LaysPicturesLoadedTogetherOnThePageTheyStartedOn) {
    // A later small picture does not fill a hole in an earlier, closed page.
    const AtlasLayout layout = engine::packAtlas({{60, 40}, {60, 40}, {4, 4}}, 64, 1);
    // Bordered, the large ones are 62x42, and two don't fit in 64 either way. The last needs just
    // 6x6 and would fit in the 22 rows left on page 0, yet is expected on page 1.
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(layout.slots[0].page, 0);
    EXPECT_EQ(layout.slots[1].page, 1);
    EXPECT_EQ(layout.slots[2].page, 1);
}

TEST(AtlasPacker, StartsEachNewPageAtItsTopLeftCornerInsideTheBorder) {
    const int padding = 2;
    const AtlasLayout layout = engine::packAtlas({{60, 40}, {60, 40}}, 64, padding);
    ASSERT_EQ(layout.pages.size(), 2u);
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(layout.slots[page].page, page);
        // The border starts at the page's edge, 0, so the picture itself starts at the padding.
        EXPECT_EQ(layout.slots[page].x, padding);
        EXPECT_EQ(layout.slots[page].y, padding);
    }
}

TEST(AtlasPacker, StacksTwoScreensAndAWideStripInOneColumnInsteadOfSpreadingThem) {
    // In load order, a skyline put the strip beside the first screen and the second screen
    // under both, wasting a third of the page.
    const AtlasLayout layout = engine::packAtlas({{1024, 768}, {1100, 40}, {1024, 768}}, 2048, 1);
    ASSERT_EQ(layout.pages.size(), 1u);
    // The strip, 1100 plus two borders, sets the width; the three bordered heights add up to 1582,
    // within 2048.
    EXPECT_EQ(layout.pages[0].width, 1102);
    EXPECT_EQ(layout.pages[0].height, 770 + 42 + 770);
}

TEST(TightPacking, RefusesBoxesThatDoNotFitOnePage) {
    EXPECT_FALSE(engine::packTightly({{10, 10}, {10, 10}}, 15));
    EXPECT_FALSE(engine::packTightly({{16, 1}}, 15));
    // No border is added here. The strip takes 15x5, and the other two stand side by side in the
    // 15x10 left, so the areas 75 + 50 + 100 fill all 225 pixels.
    const auto fits = engine::packTightly({{15, 5}, {5, 10}, {10, 10}}, 15);
    ASSERT_TRUE(fits) << "exactly the page";
    EXPECT_EQ(fits->page.width, 15);
    EXPECT_EQ(fits->page.height, 15);
}

TEST(AtlasPacker, TrimsAPageToThePicturesOnIt) {
    const AtlasLayout layout = engine::packAtlas({{10, 6}, {5, 8}}, 2048, 1);
    ASSERT_EQ(layout.pages.size(), 1u);
    // Bordered boxes of 12x8 and 7x10 side by side make 19x10, less area than the 12x18 of
    // stacking them.
    EXPECT_EQ(layout.pages[0].width, 12 + 7);
    EXPECT_EQ(layout.pages[0].height, 10);
}

}  // namespace
