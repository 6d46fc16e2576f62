// The contact sheet: shrunk shots in a near-square grid, each captioned, on a plain background.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "BitmapFont.h"
#include "TestPaths.h"
#include "tour/ContactSheet.h"
#include "tour/ImagePixel.h"

namespace {

using Pixel = std::array<uint8_t, 4>;

constexpr int kShotWidth = 64, kShotHeight = 48;
// With shots shrunk to a quarter, as the tests below expect, pictures are 16 x 12. Both sides of
// the shot divide evenly, so no block is cut short.
constexpr int kPictureWidth = kShotWidth / tour::kSheetShrink;
constexpr int kPictureHeight = kShotHeight / tour::kSheetShrink;

Pixel at(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[tour::pixelOffset(image, x, y)];
    return {p[0], p[1], p[2], p[3]};
}

// A shot whose left half is `left` and right half `right`.
engine::Image shot(Pixel left, Pixel right) {
    engine::Image image{kShotWidth, kShotHeight, {}};
    for (int y = 0; y < kShotHeight; ++y)
        for (int x = 0; x < kShotWidth; ++x) {
            const Pixel& p = x < kShotWidth / 2 ? left : right;
            image.rgba.insert(image.rgba.end(), p.begin(), p.end());
        }
    return image;
}

// Gives each shot its own colour so that a swapped cell is noticed: index 0 is (0, 200, 90) and
// index 4 is (160, 80, 90). Indexes from 0 to 6 keep both changing channels within a byte.
Pixel colourOf(int index) {
    return {uint8_t(40 * index), uint8_t(200 - 30 * index), 90, 255};
}

class ContactSheet : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::makeTempDir("contact-sheet"); }

    // `count` shots of one colour each, captioned "shot N" unless a caption is given.
    std::vector<tour::SheetShot> writeShots(int count,
                                            const std::vector<std::string>& captions = {}) {
        std::vector<tour::SheetShot> shots;
        for (int i = 0; i < count; ++i) {
            const std::string path = dir_ + "shot" + std::to_string(i) + ".png";
            EXPECT_TRUE(engine::savePng(shot(colourOf(i), colourOf(i)), path, false).ok);
            // An empty caption in the list counts as given and stays empty. Only shots past the
            // end of the list get the default text.
            shots.push_back({path, size_t(i) < captions.size() ? captions[size_t(i)]
                                                               : "shot " + std::to_string(i)});
        }
        return shots;
    }

    std::string dir_;
};

// Pixels of the caption band under the cell's picture that differ from the background.
int captionPixels(const engine::Image& sheet, const tour::SheetGeometry& g, int index) {
    const tour::CellOrigin cell = tour::cellOrigin(g, index);
    // The sheet's corner serves as the sample of the background, which works because the first
    // cell starts further in. If pictures began at (0, 0), every comparison with the background
    // would use a shot's colour.
    const Pixel background = at(sheet, 0, 0);
    int count = 0;
    // The band runs from the row just under the picture to the bottom of the cell, over the cell's
    // full width.
    for (int y = cell.y + kPictureHeight; y < cell.y + g.cellHeight; ++y)
        for (int x = cell.x; x < cell.x + g.cellWidth; ++x)
            count += at(sheet, x, y) != background;
    return count;
}

TEST(SheetGeometry, ANearSquareGridThatHoldsEveryShot) {
    struct Case {
        int count, columns, rows;
    };
    // The expected columns are the square root of the count rounded up, and the rows are as many
    // as are then needed: 5 shots give 3 columns and 2 rows, 10 give 4 and 3.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 1}, Case{3, 2, 2}, Case{4, 2, 2}, Case{5, 3, 2},
                          Case{7, 3, 3}, Case{9, 3, 3}, Case{10, 4, 3}}) {
        const tour::SheetGeometry g = tour::sheetGeometry(c.count, 1024, 768);
        EXPECT_EQ(g.columns, c.columns) << c.count;
        EXPECT_EQ(g.rows, c.rows) << c.count;
        EXPECT_EQ(g.cellWidth, 256) << c.count;
        // 768 / 4 is 192, so anything above that is space under the picture.
        EXPECT_GT(g.cellHeight, 192) << "room for a caption";
        // Not an equality, since the sheet may also contain margins and gaps between the cells.
        EXPECT_GE(g.width, g.columns * g.cellWidth);
        EXPECT_GE(g.height, g.rows * g.cellHeight);
    }
}

TEST_F(ContactSheet, EachShotSitsInItsCellInReadingOrder) {
    // Five shots: three in the first row, two in the second, the sixth cell left empty.
    const tour::SheetResult sheet = tour::composeContactSheet(writeShots(5));
    ASSERT_TRUE(sheet.ok) << sheet.error;
    const tour::SheetGeometry g = tour::sheetGeometry(5, kShotWidth, kShotHeight);
    // Fatal, because the position checks at the end take cell 3 to be the first of the second row.
    ASSERT_EQ(g.columns, 3);
    EXPECT_EQ(sheet.image.width, g.width);
    EXPECT_EQ(sheet.image.height, g.height);
    for (int i = 0; i < 6; ++i) {
        const tour::CellOrigin cell = tour::cellOrigin(g, i);
        const Pixel centre =
            at(sheet.image, cell.x + kPictureWidth / 2, cell.y + kPictureHeight / 2);
        // Index 5 has a cell in the 3 x 2 grid but no shot, so its centre must match the
        // background.
        EXPECT_EQ(centre, i < 5 ? colourOf(i) : at(sheet.image, 0, 0)) << "cell " << i;
    }
    EXPECT_EQ(tour::cellOrigin(g, 3).x, tour::cellOrigin(g, 0).x);
    // Being greater than the last row of the cell above means starting at or after its end, so
    // cells may touch but not overlap. The next check does the same for columns.
    EXPECT_GT(tour::cellOrigin(g, 3).y, tour::cellOrigin(g, 0).y + g.cellHeight - 1);
    EXPECT_GT(tour::cellOrigin(g, 1).x, tour::cellOrigin(g, 0).x + g.cellWidth - 1);
}

TEST_F(ContactSheet, ShotsAreShrunkByTheFactor) {
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const std::string path = dir_ + "halves.png";
    ASSERT_TRUE(engine::savePng(shot(red, blue), path, false).ok);
    // The empty caption matters: the last check reads the row directly under the picture and
    // expects background there.
    const tour::SheetResult sheet = tour::composeContactSheet({{path, ""}});
    ASSERT_TRUE(sheet.ok) << sheet.error;
    const tour::CellOrigin cell =
        tour::cellOrigin(tour::sheetGeometry(1, kShotWidth, kShotHeight), 0);
    const Pixel background = at(sheet.image, 0, 0);
    // The whole shot in a picture of a quarter of its sides, the halves meeting in the middle.
    EXPECT_EQ(at(sheet.image, cell.x, cell.y), red);
    // The colours meet at column 32 of the shot, a multiple of the shrink factor, so no block
    // mixes them. Columns 0 to 7 of the picture stay pure red and 8 to 15 pure blue.
    EXPECT_EQ(at(sheet.image, cell.x + kPictureWidth / 2 - 1, cell.y + kPictureHeight - 1), red);
    EXPECT_EQ(at(sheet.image, cell.x + kPictureWidth / 2, cell.y), blue);
    EXPECT_EQ(at(sheet.image, cell.x + kPictureWidth - 1, cell.y + kPictureHeight - 1), blue);
    EXPECT_EQ(at(sheet.image, cell.x + kPictureWidth, cell.y), background);
    EXPECT_EQ(at(sheet.image, cell.x, cell.y + kPictureHeight), background);
}

TEST_F(ContactSheet, CaptionsAreWrittenUnderTheirShotsOnly) {
    const tour::SheetResult sheet =
        tour::composeContactSheet(writeShots(3, {"splash", "", "menu"}));
    ASSERT_TRUE(sheet.ok) << sheet.error;
    const tour::SheetGeometry g = tour::sheetGeometry(3, kShotWidth, kShotHeight);
    EXPECT_GT(captionPixels(sheet.image, g, 0), 0);
    EXPECT_EQ(captionPixels(sheet.image, g, 1), 0);
    EXPECT_GT(captionPixels(sheet.image, g, 2), 0);
    EXPECT_EQ(captionPixels(sheet.image, g, 3), 0) << "the empty cell";
}

TEST_F(ContactSheet, ALongCaptionStaysInsideItsCell) {
    // Far wider than a 16-pixel cell. Two shots share one row, so text running on to the right
    // would reach the gap and then the neighbour.
    const std::string longName(40, 'W');
    const tour::SheetResult sheet = tour::composeContactSheet(writeShots(2, {longName, ""}));
    ASSERT_TRUE(sheet.ok) << sheet.error;
    const tour::SheetGeometry g = tour::sheetGeometry(2, kShotWidth, kShotHeight);
    EXPECT_GT(captionPixels(sheet.image, g, 0), 0);
    // Nothing between the cells, nor in the neighbour's band.
    const Pixel background = at(sheet.image, 0, 0);
    const tour::CellOrigin first = tour::cellOrigin(g, 0), second = tour::cellOrigin(g, 1);
    for (int y = first.y; y < first.y + g.cellHeight; ++y)
        for (int x = first.x + g.cellWidth; x < second.x; ++x)
            ASSERT_EQ(at(sheet.image, x, y), background) << x << "," << y;
    EXPECT_EQ(captionPixels(sheet.image, g, 1), 0);
}

// Rows of the caption band that hold caption pixels: the caption's height.
int captionRows(const engine::Image& sheet, const tour::SheetGeometry& g, int index) {
    const tour::CellOrigin cell = tour::cellOrigin(g, index);
    const Pixel background = at(sheet, 0, 0);
    int rows = 0;
    for (int y = cell.y + kPictureHeight; y < cell.y + g.cellHeight; ++y) {
        bool inked = false;
        // The scan of a row stops at its first pixel that is not background, since one is enough
        // to count the row.
        for (int x = cell.x; x < cell.x + g.cellWidth && !inked; ++x)
            inked = at(sheet, x, y) != background;
        rows += inked;
    }
    return rows;
}

TEST_F(ContactSheet, EveryCaptionHasTheSameSize) {
    // "E" has a full-height glyph, so each caption's inked rows are the font's height.
    const tour::SheetGeometry g = tour::sheetGeometry(2, kShotWidth, kShotHeight);
    // One letter more than fits across the cell at twice the font's size. The long caption
    // therefore rules out the double size, and the lone "E" must follow it down instead of being
    // drawn larger.
    const int fitsOnlySmall = g.cellWidth / (2 * assettools::kGlyphAdvance) + 1;
    const tour::SheetResult sheet =
        tour::composeContactSheet(writeShots(2, {"E", std::string(size_t(fitsOnlySmall), 'E')}));
    ASSERT_TRUE(sheet.ok) << sheet.error;
    EXPECT_EQ(captionRows(sheet.image, g, 0), assettools::kGlyphHeight);
    EXPECT_EQ(captionRows(sheet.image, g, 1), assettools::kGlyphHeight);
}

TEST_F(ContactSheet, AShotThatCannotBeReadIsNamed) {
    std::vector<tour::SheetShot> shots = writeShots(2);
    const std::string notPng = dir_ + "not.png";
    std::ofstream(notPng) << "not a picture";
    // Two ways to fail: a file that does not exist, and one that exists but holds no PNG.
    for (const std::string& bad : {dir_ + "missing.png", notPng}) {
        std::vector<tour::SheetShot> withBad = shots;
        // The bad shot goes between good ones in a fresh copy of the list, so the error has to
        // pick it out and the first bad path cannot affect the second round.
        withBad.insert(withBad.begin() + 1, {bad, "bad"});
        const tour::SheetResult sheet = tour::composeContactSheet(withBad);
        EXPECT_FALSE(sheet.ok);
        EXPECT_NE(sheet.error.find(bad), std::string::npos) << sheet.error;
    }
    // No shots at all is an error, not a blank sheet.
    EXPECT_FALSE(tour::composeContactSheet({}).ok);
}

}  // namespace
