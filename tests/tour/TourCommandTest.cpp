// The tour end to end into a temporary folder, and its bad input.
#include <gtest/gtest.h>
#include <jansson.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/Image.h"
#include "replay/ReplayOptions.h"
#include "replay/ScriptParser.h"
#include "tour/ContactSheet.h"
#include "tour/TourCommand.h"
#include "tour/TourWalk.h"

namespace fs = std::filesystem;

namespace {

// The replay's surface, which the tour keeps.
const int kSurfaceWidth = replay::ReplayOptions{}.surfaceWidth;
const int kSurfaceHeight = replay::ReplayOptions{}.surfaceHeight;

struct TourRun {
    // Starts at a value that none of the tests expects, so an unset status cannot pass for a real
    // one.
    int status = -1;
    std::string out, errors;
};

TourRun runTour(const std::vector<std::string>& args) {
    std::ostringstream out, errors;
    TourRun run;
    run.status = tour::runTourCommand(args, out, errors);
    run.out = out.str();
    run.errors = errors.str();
    return run;
}

// The paths the command listed, one "what: path" line each.
std::vector<std::string> listedPaths(const std::string& out) {
    std::vector<std::string> paths;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first ": " splits the line, so a path that contains the same two characters
        // stays whole. Lines without it are ignored.
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) paths.push_back(line.substr(colon + 2));
    }
    return paths;
}

// The index picks the stop and also numbers the file, so it must be below the length of the walk.
std::string shotPath(const std::string& dir, size_t index) {
    return dir + tour::shotName(index, tour::tourWalk()[index]) + ".png";
}

// Checks in both directions: each expected file must appear in the command's output, and each path
// in the output must be a regular file on disk. A file that was written but not announced fails,
// as does one announced but not written.
void everyListedFileExists(const std::string& dir, const TourRun& run) {
    const std::vector<std::string> listed = listedPaths(run.out);
    const std::set<std::string> paths(listed.begin(), listed.end());
    for (size_t i = 0; i < tour::tourWalk().size(); ++i)
        EXPECT_TRUE(paths.count(shotPath(dir, i))) << shotPath(dir, i);
    for (const char* file : {tour::kTraceFile, tour::kScriptFile, tour::kSheetFile})
        EXPECT_TRUE(paths.count(dir + file)) << file;
    for (const std::string& path : listed)
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

void shotsAreTheSurfaceSizeAndDifferFromEachOther(const std::string& dir, const TourRun&) {
    std::vector<std::vector<uint8_t>> seen;
    for (size_t i = 0; i < tour::tourWalk().size(); ++i) {
        const engine::ImageResult shot = engine::loadPng(shotPath(dir, i));
        ASSERT_TRUE(shot.ok) << shot.error;
        EXPECT_EQ(shot.image.width, kSurfaceWidth);
        EXPECT_EQ(shot.image.height, kSurfaceHeight);
        // Compares each shot with all the earlier ones, so every pair is covered once. Two equal
        // pictures would mean that the walk failed to reach a new screen. The message counts from
        // 1, as the file names do.
        for (size_t j = 0; j < seen.size(); ++j)
            EXPECT_NE(shot.image.rgba, seen[j]) << "shots " << j + 1 << " and " << i + 1;
        seen.push_back(shot.image.rgba);
    }
}

void theContactSheetHoldsEveryShot(const std::string& dir, const TourRun&) {
    const engine::ImageResult sheet = engine::loadPng(dir + tour::kSheetFile);
    ASSERT_TRUE(sheet.ok) << sheet.error;
    // The expected size comes from the same geometry function, given the number of stops and the
    // surface size. A sheet that left out enough shots to change the grid would differ.
    const tour::SheetGeometry g =
        tour::sheetGeometry(int(tour::tourWalk().size()), kSurfaceWidth, kSurfaceHeight);
    EXPECT_EQ(sheet.image.width, g.width);
    EXPECT_EQ(sheet.image.height, g.height);
    EXPECT_GE(g.columns * g.rows, int(tour::tourWalk().size()));
}

// Each shot follows a dump of the scene it shows: the walk's layer, no page still turning,
// and that scene's arrival in the trace before it.
void eachShotShowsTheScreenTheWalkClaims(const std::string& dir, const TourRun&) {
    std::ifstream trace(dir + tour::kTraceFile);
    std::string line;
    std::vector<std::string> arrived;  // "scene ready" classes so far
    size_t stop = 0;
    while (std::getline(trace, line)) {
        std::istringstream fields(line);
        std::string frame, kind;
        fields >> frame >> kind;
        std::string rest;
        // Skips the blank after the kind, then takes the rest of the line with its spaces, so the
        // JSON of a dump arrives in one piece.
        std::getline(fields >> std::ws, rest);
        // "ready " is six characters long; what follows is the scene's class.
        if (kind == "scene" && rest.starts_with("ready ")) arrived.push_back(rest.substr(6));
        if (kind != "dump") continue;
        // Checked before indexing, because a surplus dump would read past the end of the walk.
        ASSERT_LT(stop, tour::tourWalk().size()) << "more dumps than screens";
        const tour::TourStop& expected = tour::tourWalk()[stop];
        json_error_t error;
        json_t* dump = json_loads(rest.c_str(), 0, &error);
        ASSERT_TRUE(dump) << error.text;
        // A missing or non-string "scene" gives a null pointer, which EXPECT_STREQ reports as a
        // mismatch instead of crashing.
        EXPECT_STREQ(json_string_value(json_object_get(dump, "scene")), expected.layer.c_str())
            << expected.stem;
        EXPECT_TRUE(json_is_false(json_object_get(dump, "transition"))) << expected.stem;
        // json_loads returned a reference that has to be released here. The values fetched from
        // the object were only borrowed and may not be used after this.
        json_decref(dump);
        ASSERT_FALSE(arrived.empty()) << expected.stem;
        // Only the latest arrival counts: the expected scene having been ready earlier in the walk
        // is not enough.
        EXPECT_EQ(arrived.back(), expected.layer) << expected.stem;
        ++stop;
    }
    // The check inside the loop catches surplus dumps; this one catches a trace that ended too
    // early.
    EXPECT_EQ(stop, tour::tourWalk().size());
}

struct TourCheck {
    const char* name;
    // The checks return void so that they can use ASSERT. A fatal failure leaves only that check,
    // and the loop in the test goes on to the next. All take the run, used or not, to share one
    // signature.
    void (*check)(const std::string& dir, const TourRun& run);
};

// The walk runs the game through every screen, so one walk serves every check (ctest runs each
// test in a process of its own).
TEST(TourCommand, WalksEveryScreenIntoItsShotsTraceAndContactSheet) {
    const std::string dir = testing_support::makeTempDir("tour");
    const TourRun run = runTour({"--out", dir, "--assets", testing_support::assetsDir()});
    // Fatal, since the checks below would only repeat the failure for each file that was not made.
    ASSERT_EQ(run.status, 0) << run.errors;
    const TourCheck checks[] = {
        {"every listed file exists", everyListedFileExists},
        {"shots are the surface size and differ from each other",
         shotsAreTheSurfaceSizeAndDifferFromEachOther},
        {"the contact sheet holds every shot", theContactSheetHoldsEveryShot},
        {"each shot shows the screen the walk claims", eachShotShowsTheScreenTheWalkClaims},
    };
    for (const TourCheck& c : checks) {
        // Adds the check's name to failures reported from inside the plain functions, which would
        // otherwise show only a file and line.
        SCOPED_TRACE(c.name);
        c.check(dir, run);
    }
}

TEST(TourWalk, ShotNamesAreNumberedInWalkOrder) {
    const tour::TourStop stop{"main-menu", "main menu", "HelloWorld", {}};
    // Indexes count from 0 but names from 1, padded to two digits so that the first nine sort
    // before the tenth.
    EXPECT_EQ(tour::shotName(0, stop), "01-main-menu");
    EXPECT_EQ(tour::shotName(11, stop), "12-main-menu");
}

TEST(TourWalk, TheScriptParsesAndTakesOneShotPerScreen) {
    const replay::ParsedScript script = replay::parseScript(tour::tourScript(tour::tourWalk()));
    ASSERT_FALSE(script.error) << *script.error;
    std::vector<std::string> shots;
    for (const replay::ScriptCommand& command : script.commands)
        if (command.kind == replay::CommandKind::Shot) shots.push_back(command.text);
    // Fatal, because the loop below uses an index into shots for the walk as well.
    ASSERT_EQ(shots.size(), tour::tourWalk().size());
    for (size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(shots[i], tour::shotName(i, tour::tourWalk()[i]));
}

TEST(TourOptions, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--out"}, "--out needs a value"},
        {{"--out", "/tmp/x", "--assets"}, "--assets needs a value"},
        {{"--assets", "/no/such/art", "--out", "/tmp/x"}, "no art folder at '/no/such/art'"},
    };
    for (const Case& c : cases) {
        const TourRun run = runTour(c.args);
        // Bad options give 2, which sets them apart from the status 1 of a run that fails later.
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

TEST(TourOptions, AnOutFolderThatCannotBeMadeFails) {
    const std::string dir = testing_support::makeTempDir("tour-blocked");
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // the user's permissions are.
    std::ofstream(dir + "file") << "in the way";
    const std::string out = dir + "file/tour";
    const TourRun run = runTour({"--out", out, "--assets", testing_support::assetsDir()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("cannot make the folder '" + out + "'"), std::string::npos)
        << run.errors;
}

TEST(TourOptions, AFailedReplayGivesItsStatus) {
    // A folder where the first shot should go: the replay cannot write it.
    const std::string dir = testing_support::makeTempDir("tour-shot-blocked");
    // The folder has the exact name of the first picture, .png included, so the tour can start but
    // its first shot cannot be saved.
    fs::create_directory(shotPath(dir, 0));
    const TourRun run = runTour({"--out", dir, "--assets", testing_support::assetsDir()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("the replay stopped (status 1)"), std::string::npos) << run.errors;
    // The sheet is composed from the finished shots, so a replay that stopped must not leave one
    // behind.
    EXPECT_FALSE(fs::exists(dir + tour::kSheetFile));
}

}  // namespace
