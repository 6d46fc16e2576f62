/*
 * Checks how a tab-separated asset manifest is turned into rows, and the exact message given when
 * it cannot be. Most tests hand text straight to parseManifest and look at the result's ok flag,
 * error and rows; the rejected inputs run as one parameterised suite. The last two tests go
 * through loadManifest instead, once with a path that does not exist and once with the manifest in
 * the source tree. No state is shared between tests apart from the constant header line.
 */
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
                                "Bg.png\t1024\t768\tnight-sky\tHelloWorld\r\n"
                                "# sounds\n"
                                "Click.mp3\t-\t-\tclick\tHelloWorld,level_sel\n");
    ASSERT_TRUE(result.ok) << result.error;
    // Must stop the test on failure, because rows[0] and rows[1] are indexed below.
    ASSERT_EQ(result.rows.size(), 2u);
    const auto& picture = result.rows[0];
    EXPECT_EQ(picture.file, "Bg.png");
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 768);
    EXPECT_EQ(picture.picture.name, "night-sky");
    EXPECT_TRUE(picture.picture.parameters.empty());
    EXPECT_EQ(picture.line, 3);
    EXPECT_FALSE(picture.isSound());
    const auto& sound = result.rows[1];
    EXPECT_TRUE(sound.isSound());
    EXPECT_EQ(sound.look, "click");
    EXPECT_EQ(sound.usedBy, (std::vector<std::string>{"HelloWorld", "level_sel"}));
}

// The two spaces after "bubble" must not produce an empty parameter: exactly two are expected,
// fill and size.
TEST(AssetManifest, APictureLookIsItsTemplateAndParametersInOrder) {
    auto result = parseManifest("Bubble.png\t60\t60\tbubble  fill=#caf0f880 size=big-1\tBath\n");
    ASSERT_TRUE(result.ok) << result.error;
    const assettools::TemplateLook& look = result.rows[0].picture;
    EXPECT_EQ(look.name, "bubble");
    ASSERT_EQ(look.parameters.size(), 2u);
    EXPECT_EQ(look.parameters[0].name, "fill");
    // A colour value keeps its leading '#' and may carry alpha as two more hex digits, while a
    // plain word such as big-1 is no colour.
    EXPECT_EQ(look.parameters[0].value, "#caf0f880");
    EXPECT_TRUE(look.parameters[0].isColour());
    EXPECT_EQ(look.parameters[1].value, "big-1");
    EXPECT_FALSE(look.parameters[1].isColour());
}

// One rejected manifest. The name becomes part of the test's name, so it must be unique in the
// list and made of letters, digits and underscores, as GoogleTest requires.
struct BadManifest {
    const char* name;
    std::string text;
    std::string error;  // the whole message, line number first
};

class AssetManifestErrors : public ::testing::TestWithParam<BadManifest> {};

// Compares the whole message, so rewording an error in the parser means changing the matching
// cases below too.
TEST_P(AssetManifestErrors, NamesTheLineAndWhatIsWrong) {
    auto result = parseManifest(GetParam().text);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetManifestErrors,
    ::testing::Values(
        BadManifest{"MissingColumn", kHeader + "a.png\t10\t10\tplate\n",
                    "line 2: expected 5 tab-separated columns (file, width, height, look, used "
                    "by), found 4"},
        BadManifest{"SpacesInsteadOfTabs", "a.png 10 10 plate X\n",
                    "line 1: expected 5 tab-separated columns (file, width, height, look, used "
                    "by), found 1"},
        BadManifest{"WidthNotANumber", "a.png\tten\t10\tplate\tX\n",
                    "line 1: width 'ten' is not a whole number from 1 to 4096"},
        BadManifest{"ZeroHeight", "a.png\t10\t0\tplate\tX\n",
                    "line 1: height '0' is not a whole number from 1 to 4096"},
        BadManifest{"PictureWithoutSize", "a.png\t-\t-\tplate\tX\n",
                    "line 1: width '-' is not a whole number from 1 to 4096"},
        BadManifest{"SoundWithSize", "a.mp3\t10\t10\tclick\tX\n",
                    "line 1: sound 'a.mp3' has no size: width and height are '-'"},
        BadManifest{"UnknownKind", "a.gif\t10\t10\tplate\tX\n",
                    "line 1: 'a.gif' is neither a .png picture nor a sound (.mp3, .m4a, .wav, "
                    ".ogg)"},
        BadManifest{"Folder", "art/a.png\t10\t10\tplate\tX\n",
                    "line 1: file name 'art/a.png' must not name a folder"},
        BadManifest{"TemplateNameWithCapitals", "a.png\t10\t10\tPlate\tX\n",
                    "line 1: look: template name 'Plate' is not a-z, 0-9 and -"},
        BadManifest{"TemplateNameAFolder", "a.png\t10\t10\t../plate\tX\n",
                    "line 1: look: template name '../plate' is not a-z, 0-9 and -"},
        BadManifest{"ParameterWithoutValue", "a.png\t10\t10\tplate round\tX\n",
                    "line 1: look: parameter 'round' is not name=value"},
        BadManifest{"BadColour", "a.png\t10\t10\tplate fill=#00zz00\tX\n",
                    "line 1: look: value '#00zz00' of fill is neither #rrggbb[aa] nor a-z, 0-9 "
                    "and -"},
        BadManifest{"ShortColour", "a.png\t10\t10\tplate fill=#fff\tX\n",
                    "line 1: look: value '#fff' of fill is neither #rrggbb[aa] nor a-z, 0-9 and "
                    "-"},
        BadManifest{"ChoiceWithAQuote", "a.png\t10\t10\tplate glyph=a'b\tX\n",
                    "line 1: look: value 'a'b' of glyph is neither #rrggbb[aa] nor a-z, 0-9 and "
                    "-"},
        BadManifest{"ParameterTwice", "a.png\t10\t10\tplate n=1 n=2\tX\n",
                    "line 1: look: parameter n given twice"},
        BadManifest{"PictureWithoutLook", "a.png\t10\t10\t \tX\n",
                    "line 1: look: no template named"},
        BadManifest{"NoScene", "a.png\t10\t10\tplate\t\n", "line 1: 'used by' names no scene"},
        BadManifest{"EmptySceneInList", "a.png\t10\t10\tplate\tA,,B\n",
                    "line 1: empty scene name in 'used by'"},
        BadManifest{"Duplicate", kHeader + "a.png\t10\t10\tplate\tX\n\na.png\t10\t10\tplate\tY\n",
                    "line 4: 'a.png' is already listed on line 2"},
        BadManifest{"OnlyComments", kHeader + "\n# nothing yet\n", "the manifest lists no files"}),
    [](const auto& test) { return std::string(test.param.name); });

// A file that cannot be read is reported through the same ok and error pair as a parse error, with
// the path in place of a line number.
TEST(AssetManifest, UnreadableFileIsAnError) {
    auto result = assettools::loadManifest("/nonexistent/manifest.tsv");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cannot read /nonexistent/manifest.tsv");
}

// Reads the real manifest, so adding a row whose file name uses a character the bitmap font lacks
// fails here, with the character and the file named.
TEST(ShippedManifest, LoadsAndEveryNameCanBeWrittenInTheLabelledView) {
    auto result = assettools::loadManifest(testing_support::sourceDir() + "/assets/manifest.tsv");
    ASSERT_TRUE(result.ok) << result.error;
    for (const auto& row : result.rows) {
        for (char c : row.file) {
            EXPECT_TRUE(assettools::hasGlyph(c)) << "'" << c << "' in " << row.file;
        }
    }
}

}  // namespace
