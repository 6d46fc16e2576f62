#include <gtest/gtest.h>

#include <string>

#include "AssetManifest.h"
#include "BitmapFont.h"
#include "TestPaths.h"

using assettools::parseManifest;

namespace {

const std::string kHeader = "# file\twidth\theight\tlook\tused by\n";

TEST(AssetManifest, ReadsPictureAndSoundRowsSkippingCommentsAndBlankLines) {
    auto result = parseManifest(kHeader +
                                "\n"
                                "Bg.png\t1024\t768\trect #336699\tHelloWorld\r\n"
                                "# sounds\n"
                                "Click.mp3\t-\t-\ttone\tHelloWorld,level_sel\n");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.rows.size(), 2u);
    const auto& picture = result.rows[0];
    EXPECT_EQ(picture.file, "Bg.png");
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 768);
    EXPECT_EQ(picture.look.shape, assettools::Shape::Rect);
    EXPECT_EQ(picture.look.colour.b, 0x99);
    EXPECT_EQ(picture.look.colour.a, 255);
    EXPECT_EQ(picture.line, 3);
    EXPECT_FALSE(picture.isSound());
    const auto& sound = result.rows[1];
    EXPECT_TRUE(sound.isSound());
    EXPECT_EQ(sound.usedBy, (std::vector<std::string>{"HelloWorld", "level_sel"}));
}

TEST(AssetManifest, ColourMayCarryAlpha) {
    auto result = parseManifest("Bubble.png\t60\t60\tcircle #caf0f880\tBath\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.rows[0].look.shape, assettools::Shape::Circle);
    EXPECT_EQ(result.rows[0].look.colour.a, 0x80);
}

struct BadManifest {
    const char* name;
    std::string text;
    std::string error;  // the whole message, line number first
};

class AssetManifestErrors : public ::testing::TestWithParam<BadManifest> {};

TEST_P(AssetManifestErrors, NamesTheLineAndWhatIsWrong) {
    auto result = parseManifest(GetParam().text);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetManifestErrors,
    ::testing::Values(
        BadManifest{"MissingColumn", kHeader + "a.png\t10\t10\trect #000000\n",
                    "line 2: expected 5 tab-separated columns (file, width, height, look, used "
                    "by), found 4"},
        BadManifest{"SpacesInsteadOfTabs", "a.png 10 10 rect #000000 X\n",
                    "line 1: expected 5 tab-separated columns (file, width, height, look, used "
                    "by), found 1"},
        BadManifest{"WidthNotANumber", "a.png\tten\t10\trect #000000\tX\n",
                    "line 1: width 'ten' is not a whole number from 1 to 4096"},
        BadManifest{"ZeroHeight", "a.png\t10\t0\trect #000000\tX\n",
                    "line 1: height '0' is not a whole number from 1 to 4096"},
        BadManifest{"PictureWithoutSize", "a.png\t-\t-\trect #000000\tX\n",
                    "line 1: width '-' is not a whole number from 1 to 4096"},
        BadManifest{"SoundWithSize", "a.mp3\t10\t10\ttone\tX\n",
                    "line 1: sound 'a.mp3' has no size: width and height are '-'"},
        BadManifest{"UnknownKind", "a.gif\t10\t10\trect #000000\tX\n",
                    "line 1: 'a.gif' is neither a .png picture nor a sound (.mp3, .m4a, .wav, "
                    ".ogg)"},
        BadManifest{"Folder", "art/a.png\t10\t10\trect #000000\tX\n",
                    "line 1: file name 'art/a.png' must not name a folder"},
        BadManifest{"UnknownShape", "a.png\t10\t10\thexagon #000000\tX\n",
                    "line 1: look: unknown shape 'hexagon' (one of rect, round, circle, strand, "
                    "curl, dots, star)"},
        BadManifest{"BadColour", "a.png\t10\t10\trect #00zz00\tX\n",
                    "line 1: look: colour '#00zz00' is not #rrggbb or #rrggbbaa"},
        BadManifest{"LookWithoutColour", "a.png\t10\t10\trect\tX\n",
                    "line 1: look: expected a shape and a colour, like 'circle #ff0000', got "
                    "'rect'"},
        BadManifest{"NoScene", "a.png\t10\t10\trect #000000\t\n",
                    "line 1: 'used by' names no scene"},
        BadManifest{"EmptySceneInList", "a.png\t10\t10\trect #000000\tA,,B\n",
                    "line 1: empty scene name in 'used by'"},
        BadManifest{"Duplicate",
                    kHeader + "a.png\t10\t10\trect #000000\tX\n\na.png\t10\t10\trect #000000\tY\n",
                    "line 4: 'a.png' is already listed on line 2"},
        BadManifest{"OnlyComments", kHeader + "\n# nothing yet\n", "the manifest lists no files"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AssetManifest, UnreadableFileIsAnError) {
    auto result = assettools::loadManifest("/nonexistent/manifest.tsv");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cannot read /nonexistent/manifest.tsv");
}

TEST(ShippedManifest, LoadsAndEveryNameCanBeWrittenOnItsPlaceholder) {
    auto result = assettools::loadManifest(testing_support::sourceDir() + "/assets/manifest.tsv");
    ASSERT_TRUE(result.ok) << result.error;
    for (const auto& row : result.rows) {
        for (char c : row.file) {
            EXPECT_TRUE(assettools::hasGlyph(c)) << "'" << c << "' in " << row.file;
        }
    }
}

}  // namespace
