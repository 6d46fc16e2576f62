// Paths given relative to the working folder mean the same files everywhere they are used: the
// options are made absolute at start, and the art folder's default is found from the program.
#include <gtest/gtest.h>
#include <jansson.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "CommandRunIn.h"
#include "TestPaths.h"
#include "replay/ReplayOptions.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CommandRun;
using testing_support::runSantaSalonIn;

// The hair walk up to the man's picture scene, where the paint button's snapshot shows.
constexpr const char* kUpToThePicture = "shot man-picture";
// Appears in the trace when a picture could not be loaded. Both tests that start the program
// require its absence.
constexpr const char* kPlaceholderLine = "texture cache: cannot load";

// Cuts the walk just before the first "shot man-picture" and puts "dump" in its place, so the run
// ends in that scene with the dump as its last command. Gives an empty string if the marker is not
// found, which the caller must check.
std::string walkToThePictureScene() {
    const std::string walk =
        testing_support::readFile(testing_support::sourceDir() + "/tests/scripts/hair_walk.replay");
    const size_t end = walk.find(kUpToThePicture);
    return end == std::string::npos ? std::string() : walk.substr(0, end) + "dump\n";
}

// Owns one reference. Copying is deleted because two owners would release it twice; null, as after
// a failed parse, is fine since json_decref ignores it.
struct Json {
    explicit Json(json_t* value) : json(value) {}
    ~Json() { json_decref(json); }
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;
    json_t* json;
};

// The box [x, y, w, h] of the node showing `image` in the dumped tree, as "WxH".
std::optional<std::string> sizeShowing(const json_t* node, const std::string& image) {
    // Looks at the node itself, then depth-first through its children; the first match wins. A
    // node without an image is merely passed through.
    const json_t* shown = json_object_get(node, "image");
    if (shown && json_string_value(shown) == image) {
        const json_t* box = json_object_get(node, "box");
        // Entries 2 and 3 are width and height. The cast drops the fraction, so 300.0 and 400.0
        // give "300x400", the form that snapshotSize returns.
        return std::to_string(int(json_number_value(json_array_get(box, 2)))) + "x" +
               std::to_string(int(json_number_value(json_array_get(box, 3))));
    }
    size_t index;
    const json_t* child;
    // Runs zero times when the node has no children array, which ends the recursion at the leaves.
    json_array_foreach(json_object_get(node, "children"), index, child) {
        if (std::optional<std::string> size = sizeShowing(child, image)) return size;
    }
    return std::nullopt;
}

std::string lastLine(const std::string& text) {
    // Expects text that ends in a line break and starts searching before it. For "a\nb\n" the
    // search begins at index 2, finds the break at 1 and returns "b\n".
    const size_t start = text.rfind('\n', text.size() - 2);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

// The size in "<frame> snapshot Image_Save.png WxH alpha=0 ok".
std::string snapshotSize(const std::string& trace) {
    // From "12 snapshot Image_Save.png 300x400 alpha=0 ok" this takes "300x400", the text up to
    // the next space. The result is empty when no such line exists, and that cannot match a size
    // from the dump.
    const std::string kind = " snapshot Image_Save.png ";
    const size_t at = trace.find(kind);
    if (at == std::string::npos) return {};
    const size_t start = at + kind.size();
    return trace.substr(start, trace.find(' ', start) - start);
}

TEST(RelativeDataFolder, ThePictureSceneShowsTheSalonsPaintingNotThePlaceholder) {
    const std::string work = testing_support::makeTempDir("relative-data");
    const std::string script = walkToThePictureScene();
    ASSERT_FALSE(script.empty());
    { std::ofstream(work + "walk.replay") << script; }
    // The program is started inside work, so both "walk.replay" and "reldata" are relative to that
    // folder.
    const CommandRun run = runSantaSalonIn(work, {"replay", "walk.replay", "--data", "reldata",
                                                  "--assets", testing_support::assetsDir()});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out.find(kPlaceholderLine), std::string::npos) << run.out;
    // The script ends with "dump", so its line is the last in the trace.
    const std::string dumpLine = lastLine(run.out);
    ASSERT_NE(dumpLine.find(" dump "), std::string::npos) << dumpLine;
    json_error_t error;
    Json dump(json_loads(dumpLine.substr(dumpLine.find('{')).c_str(), 0, &error));
    ASSERT_TRUE(dump.json) << error.text;
    EXPECT_STREQ(json_string_value(json_object_get(dump.json, "scene")), "Design");
    // The working folder as the system names it, links resolved.
    const std::string painting = (fs::canonical(work) / "reldata/Image_Save.png").string();
    const std::optional<std::string> shown =
        sizeShowing(json_object_get(dump.json, "tree"), painting);
    ASSERT_TRUE(shown) << "the picture scene shows no painting from the data folder";
    // The size drawn must be the size saved: finding the right name on the node would not by
    // itself show that the painting was loaded.
    EXPECT_EQ(*shown, snapshotSize(run.out));
}

TEST(FromAnotherFolder, AReplayWithoutAssetsFindsTheArtBesideTheProgram) {
    const std::string elsewhere = testing_support::makeTempDir("replay-elsewhere");
    { std::ofstream(elsewhere + "start.replay") << "frames 2\n"; }
    // No --assets is given and the working folder holds only the script, so the art can only come
    // from the default.
    const CommandRun run = runSantaSalonIn(elsewhere, {"replay", "start.replay"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.out.find("scene ready SplashActivity"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(kPlaceholderLine), std::string::npos) << run.out;
}

struct PathOption {
    const char* name;
    const char* option;
    // Reads the parsed value this option fills, so one test body serves options held in different
    // fields.
    std::function<std::string(const replay::ReplayOptions&)> given;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathOption. Without it a failing case would be printed as raw bytes.
void PrintTo(const PathOption& c, std::ostream* out) {
    *out << c.name;
}

class ReplayPathOption : public testing::TestWithParam<PathOption> {};

TEST_P(ReplayPathOption, IsTakenFromTheWorkingFolderAtStart) {
    // Tried with and without a closing slash, which must survive: from "/w" the results are
    // "/w/rel/inner" and "/w/rel/inner/".
    for (const std::string relative : {"rel/inner", "rel/inner/"}) {
        const replay::OptionsResult parsed =
            replay::parseReplayOptions({"s.replay", GetParam().option, relative});
        ASSERT_TRUE(parsed.options) << parsed.error;
        // The parser runs in the test's own process, so both sides start from the same working
        // folder.
        EXPECT_EQ(GetParam().given(*parsed.options), (fs::current_path() / relative).string());
    }
}

// Optional fields fall back to an empty string, so an option that was not stored fails the
// comparison instead of reading an empty optional.
INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayPathOption,
    testing::Values(PathOption{"Assets", "--assets", [](const auto& o) { return o.assets; }},
                    PathOption{"Data", "--data", [](const auto& o) { return o.data.value_or(""); }},
                    PathOption{"Shots", "--shots", [](const auto& o) { return o.shots; }},
                    PathOption{"Trace", "--trace",
                               [](const auto& o) { return o.trace.value_or(""); }},
                    PathOption{"AudioOut", "--audio-out",
                               [](const auto& o) { return o.audioOut.value_or(""); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
