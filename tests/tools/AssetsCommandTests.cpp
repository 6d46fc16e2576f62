/*
 * Runs the assets command end to end on a temporary folder: make draws a pack from a manifest and
 * SVG templates, and check compares a pack with its manifest. The fixture writes a small manifest
 * and two templates, then each test makes a pack, often damages one thing, and looks at the exit
 * status, files or messages. Tests that need only the status or the files call runAssetsCommand in
 * the process, and those that read messages run the built binary through a shell. The statuses
 * expected are 0 for success, 1 for a failed make or check and 2 for bad usage or a bad manifest.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AssetManifest.h"
#include "AssetsCommand.h"
#include "TestPaths.h"
#include "engine/Image.h"

namespace fs = std::filesystem;

namespace {

const char* const kSmallManifest =
    "# file\twidth\theight\tlook\tused by\n"
    "Bg.png\t64\t48\tplate fill=#336699\tHelloWorld\n"
    "ball.png\t40\t30\tball\tHelloWorld\n"
    "strand.png\t8\t60\tplate fill=#eeeeee\tsanta_female\n"
    "Click.mp3\t-\t-\tclick\tHelloWorld\n"
    "S_Object Select.m4a\t-\t-\tsparkle-chime\tDesign\n";

// The view box has Bg.png's proportions, but strand.png is 8x60. preserveAspectRatio='none' lets
// the plate stretch over that whole picture instead of being fitted inside it with clear bands.
const char* const kPlateTemplate =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48' viewBox='0 0 64 48'"
    " preserveAspectRatio='none'><rect class='fill' width='64' height='48' fill='#000'/></svg>";
const char* const kBallTemplate =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'>"
    "<circle cx='20' cy='15' r='14' fill='#f00'/></svg>";

// The status stays -1 when the binary could not be started or did not exit normally, so it matches
// none of the statuses the tests expect.
struct CommandRun {
    int status = -1;
    std::string output;  // standard output and error together
};

// Builds one shell command with the binary and each argument in single quotes, so that spaces in a
// path do not split it.
CommandRun runBinary(const std::vector<std::string>& args) {
    std::string command = "'" + testing_support::santaSalonBin() + "'";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    // popen's read pipe carries standard output only; without this, error messages would miss the
    // captured text.
    command += " 2>&1";
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    // Reads until the end of the output before pclose, so the child can finish writing however
    // much it prints.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, n);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code: the code has to be taken out of it, and only
    // exists when the process exited by itself.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

using testing_support::readFile;

// Gives each test its own folder, manifest and templates, so tests may delete or overwrite them
// freely. Paths are built as root_ + name with no separator added, so root_ has to end in one.
class AssetsCommand : public ::testing::Test {
  protected:
    // pack_ is only named here, not created: make has to create it, and two tests depend on it not
    // being there. Each unnamed ofstream closes at the end of its statement, so the files are
    // complete before a command reads them.
    void SetUp() override {
        root_ = testing_support::makeTempDir("assets-command");
        manifest_ = root_ + "manifest.tsv";
        std::ofstream(manifest_) << kSmallManifest;
        pack_ = root_ + "pack";
        templates_ = root_ + "templates";
        fs::create_directories(templates_);
        std::ofstream(templates_ + "/plate.svg") << kPlateTemplate;
        std::ofstream(templates_ + "/ball.svg") << kBallTemplate;
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs make in this process with the small manifest and templates and returns its exit status.
    // Extra options go after the standard ones.
    int make(const std::string& folder, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"make",    folder,        "--manifest",
                                      manifest_, "--templates", templates_};
        args.insert(args.end(), more.begin(), more.end());
        return runAssetsCommand(args);
    }

    std::string root_, manifest_, pack_, templates_;
};

// Passes neither --manifest nor --templates, so it also checks that the defaults lead to the same
// rows as the manifest in the source tree.
TEST_F(AssetsCommand, MakeWritesEveryFileOfTheShippedManifestAtItsSize) {
    ASSERT_EQ(runAssetsCommand({"make", pack_}), 0);
    auto manifest = assettools::loadManifest(testing_support::sourceDir() + "/assets/manifest.tsv");
    ASSERT_TRUE(manifest.ok) << manifest.error;
    size_t files = 0;
    // The iterator does not descend into folders and the contact folder is no regular file, so the
    // contact sheets stay out of the count.
    for (const auto& entry : fs::directory_iterator(pack_))
        files += entry.is_regular_file();
    EXPECT_EQ(files, manifest.rows.size());
    for (const auto& row : manifest.rows) {
        std::string path = pack_ + "/" + row.file;
        if (row.isSound()) {
            // Sounds are written as RIFF data whatever their extension, so an .mp3 row passes this
            // too.
            EXPECT_EQ(readFile(path).substr(0, 4), "RIFF") << row.file;
            continue;
        }
        engine::ImageResult decoded = engine::loadPng(path);
        ASSERT_TRUE(decoded.ok) << row.file << ": " << decoded.error;
        EXPECT_EQ(decoded.image.width, row.width) << row.file;
        EXPECT_EQ(decoded.image.height, row.height) << row.file;
        bool drawn = false;
        // Starts at byte 3 and steps by 4 to read only alpha; one pixel that is not fully clear is
        // enough.
        for (size_t i = 3; i < decoded.image.rgba.size() && !drawn; i += 4)
            drawn = decoded.image.rgba[i] != 0;
        EXPECT_TRUE(drawn) << row.file << " is blank";
    }
    for (const char* sheet : {"santa-man", "strand", "button-round"})
        EXPECT_TRUE(fs::is_regular_file(pack_ + "/contact/" + sheet + ".png")) << sheet;

    // The drawing runs on several threads: the shipped pack is the same bytes again.
    ASSERT_EQ(runAssetsCommand({"make", root_ + "again"}), 0);
    // A result that depended on the order in which threads finish would show up as a difference
    // here.
    for (const auto& row : manifest.rows)
        EXPECT_EQ(readFile(pack_ + "/" + row.file), readFile(root_ + "again/" + row.file))
            << row.file;
}

TEST_F(AssetsCommand, MakeWritesAContactSheetPerTemplate) {
    ASSERT_EQ(make(pack_), 0);
    std::vector<std::string> sheets;
    for (const auto& entry : fs::directory_iterator(pack_ + "/contact"))
        sheets.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before being compared with a fixed
    // list.
    std::sort(sheets.begin(), sheets.end());
    EXPECT_EQ(sheets, (std::vector<std::string>{"ball.png", "plate.png"}));
    EXPECT_TRUE(engine::loadPng(pack_ + "/contact/plate.png").ok);
}

TEST_F(AssetsCommand, LabelsPrintTheFileNameOverThePicture) {
    ASSERT_EQ(make(root_ + "plain"), 0);
    ASSERT_EQ(make(root_ + "labelled", {"--labels"}), 0);
    engine::ImageResult plain = engine::loadPng(root_ + "plain/Bg.png");
    engine::ImageResult labelled = engine::loadPng(root_ + "labelled/Bg.png");
    ASSERT_TRUE(plain.ok && labelled.ok);
    // The plate is one flat colour; the label's dark ink changes some of it.
    size_t changed = 0;
    // Compares the blue byte of each pixel. Bg.png has 64 x 48 = 3072 pixels, so the label must
    // change more than 20 and fewer than 1536: visible, but not covering half the plate.
    for (size_t i = 0; i < plain.image.rgba.size(); i += 4)
        changed += plain.image.rgba[i + 2] != labelled.image.rgba[i + 2];
    EXPECT_GT(changed, 20u);
    EXPECT_LT(changed, plain.image.rgba.size() / 4 / 2);
}

// A filtered make writes just the matching files and no contact sheets.
TEST_F(AssetsCommand, OnlyRedrawsTheMatchingFiles) {
    ASSERT_EQ(make(pack_, {"--only", "ball"}), 0);
    EXPECT_TRUE(fs::exists(pack_ + "/ball.png"));
    EXPECT_FALSE(fs::exists(pack_ + "/Bg.png"));
    EXPECT_FALSE(fs::exists(pack_ + "/Click.mp3"));
    EXPECT_FALSE(fs::exists(pack_ + "/contact"));
    // A look's text matches too: both plates.
    ASSERT_EQ(make(root_ + "plates", {"--only", "plate fill"}), 0);
    // "plate fill" appears in no file name, so these two files can only have matched through their
    // looks.
    EXPECT_TRUE(fs::exists(root_ + "plates/Bg.png"));
    EXPECT_TRUE(fs::exists(root_ + "plates/strand.png"));
}

// Uses the binary because the message matters: it must name the template, the picture that wants
// it and the manifest line.
TEST_F(AssetsCommand, AMissingTemplateStopsTheMakeAndSaysWhichRowWantsIt) {
    fs::remove(templates_ + "/ball.svg");
    CommandRun run =
        runBinary({"assets", "make", pack_, "--manifest", manifest_, "--templates", templates_});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("ball.svg (for ball.png, line 3 of the manifest)"), std::string::npos)
        << run.output;
}

TEST_F(AssetsCommand, ABrokenTemplateStopsTheMakeWithTheParsersMessage) {
    // Opening the stream truncates the good template, leaving XML that ends inside a tag.
    std::ofstream(templates_ + "/ball.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><circle";
    CommandRun run =
        runBinary({"assets", "make", pack_, "--manifest", manifest_, "--templates", templates_});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("ball.png: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ball.svg"), std::string::npos) << run.output;
}

TEST_F(AssetsCommand, MakeGivesTheSameBytesEveryTime) {
    ASSERT_EQ(make(root_ + "first"), 0);
    ASSERT_EQ(make(root_ + "second"), 0);
    for (const char* file : {"Bg.png", "ball.png", "strand.png", "Click.mp3"}) {
        EXPECT_EQ(readFile(root_ + "first/" + file), readFile(root_ + "second/" + file)) << file;
    }
}

// The count covers all five rows, three pictures and two sounds. check is given no templates, as
// it only looks at the finished pack.
TEST_F(AssetsCommand, CheckOfACompletePackPasses) {
    ASSERT_EQ(make(pack_), 0);
    CommandRun run = runBinary({"assets", "check", pack_, "--manifest", manifest_});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("5 files checked: 0 missing"), std::string::npos) << run.output;
}

TEST_F(AssetsCommand, CheckListsRemovedFilesAndFails) {
    ASSERT_EQ(make(pack_), 0);
    fs::remove(pack_ + "/ball.png");
    fs::remove(pack_ + "/S_Object Select.m4a");
    CommandRun run = runBinary({"assets", "check", pack_, "--manifest", manifest_});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("missing: ball.png\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("missing: S_Object Select.m4a\n"), std::string::npos) << run.output;
    // A file that is still there must not be listed along with the removed ones.
    EXPECT_EQ(run.output.find("missing: Bg.png"), std::string::npos) << run.output;
}

// A picture of another size is still usable, so it gives a warning and status 0, unlike a missing
// or unreadable file.
TEST_F(AssetsCommand, CheckWarnsAboutAnUnexpectedSizeButPasses) {
    ASSERT_EQ(make(pack_), 0);
    // 5 x 4 pixels of 4 bytes each, all 255: an opaque white picture that decodes properly and is
    // wrong only in size.
    engine::Image small{5, 4, std::vector<uint8_t>(5 * 4 * 4, 255)};
    ASSERT_TRUE(engine::savePng(small, pack_ + "/ball.png", true).ok);
    CommandRun run = runBinary({"assets", "check", pack_, "--manifest", manifest_});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("warning: ball.png is 5x4, expected 40x30"), std::string::npos)
        << run.output;
}

// The file exists under the right name, so this failure comes from its content and not from a
// missing file.
TEST_F(AssetsCommand, CheckFailsOnAPictureThatIsNotAPng) {
    ASSERT_EQ(make(pack_), 0);
    std::ofstream(pack_ + "/Bg.png") << "GIF89a";
    CommandRun run = runBinary({"assets", "check", pack_, "--manifest", manifest_});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("unreadable: Bg.png: is not a PNG file"), std::string::npos)
        << run.output;
}

// No make runs first, so pack_ does not exist.
TEST_F(AssetsCommand, CheckOfAFolderThatDoesNotExistFails) {
    CommandRun run = runBinary({"assets", "check", pack_, "--manifest", manifest_});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("is not a folder"), std::string::npos) << run.output;
}

TEST_F(AssetsCommand, BadManifestStopsWithItsLineNumber) {
    std::ofstream(manifest_) << "# header\nball.png\t40\tthirty\tball\tX\n";
    CommandRun run = runBinary({"assets", "make", pack_, "--manifest", manifest_});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("line 2: height 'thirty'"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(pack_));
}

// Each parameter is a full argument list, without the program name or the word "assets".
class AssetsCommandUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(AssetsCommandUsage, ExitsWithTwo) {
    EXPECT_EQ(runAssetsCommand(GetParam()), 2);
}

// Covers no command, a missing or second folder, an unknown command or option, and options lacking
// their value. The last list is well formed but names a manifest that cannot be read, which also
// gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetsCommandUsage,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"make"},
                      std::vector<std::string>{"paint", "/tmp/x"},
                      std::vector<std::string>{"check", "/tmp/x", "/tmp/y"},
                      std::vector<std::string>{"check", "/tmp/x", "--manifest"},
                      std::vector<std::string>{"make", "/tmp/x", "--fast"},
                      std::vector<std::string>{"make", "/tmp/x", "--only"},
                      std::vector<std::string>{"make", "/tmp/x", "--templates"},
                      std::vector<std::string>{"check", "/tmp/x", "--manifest", "/nonexistent"}));

}  // namespace
