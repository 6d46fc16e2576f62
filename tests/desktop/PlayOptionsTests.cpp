// The play command line and where the game keeps its data by default.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "desktop/PlayOptions.h"

using desktop::parsePlayOptions;

namespace {

// What a path given on the command line becomes: taken from the working folder.
std::string fromHere(const std::string& path) {
    // Joins the path to the current folder without tidying it up: "art" in /work becomes
    // "/work/art".
    return (std::filesystem::current_path() / path).string();
}

}  // namespace

// Runs the parser once with nothing and once with a full line, so each default can be told from
// the value that replaces it.
TEST(PlayOptions, DefaultsAndEveryOption) {
    desktop::PlayOptionsResult plain = parsePlayOptions({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->assets, replay::defaultArtFolder());
    EXPECT_EQ(plain.options->width, 1024);
    EXPECT_EQ(plain.options->height, 768);
    // These three are optional values, and empty means that the option was not given.
    EXPECT_FALSE(plain.options->data || plain.options->script || plain.options->frames);

    desktop::PlayOptionsResult all =
        parsePlayOptions({"--assets", "art", "--data", "d", "--size", "800x600", "--script",
                          "s.replay", "--frames", "90", "--shots", "out"});
    ASSERT_TRUE(all.options) << all.error;
    EXPECT_EQ(all.options->assets, fromHere("art"));
    EXPECT_EQ(*all.options->data, fromHere("d"));
    EXPECT_EQ(all.options->width, 800);
    EXPECT_EQ(all.options->height, 600);
    // The script's name is kept as it was typed, unlike the art, data and shots folders, which
    // become full paths.
    EXPECT_EQ(*all.options->script, "s.replay");
    EXPECT_EQ(*all.options->frames, 90);
    EXPECT_EQ(all.options->shots, fromHere("out"));
}

// Each bad line must give no options and an error that contains the message. "0x600" has the right
// shape but a width of zero, and is refused just like "800", which lacks a height.
TEST(PlayOptions, BadInputSaysWhat) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "800"}, "--size takes WxH"},
        {{"--size", "0x600"}, "--size takes WxH"},
        {{"--frames", "0"}, "--frames takes a whole number"},
        {{"--frames", "ten"}, "--frames takes a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--window", "x"}, "unknown option --window"},
        {{"script.replay"}, "unexpected argument 'script.replay'"},
    };
    for (const auto& [args, message] : cases) {
        desktop::PlayOptionsResult result = parsePlayOptions(args);
        EXPECT_FALSE(result.options) << message;
        EXPECT_NE(result.error.find(message), std::string::npos) << result.error;
    }
}

// An absolute XDG_DATA_HOME wins over HOME; an empty or relative one is passed over and HOME is
// used. With neither variable the answer is an empty string.
TEST(PlayOptions, DataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string folder;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/k"}}, "/x/data/santa-salon"},
        {{{"HOME", "/home/k"}}, "/home/k/.local/share/santa-salon"},
        // A relative XDG_DATA_HOME does not count.
        {{{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/k"}}, "/home/k/.local/share/santa-salon"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/k"}}, "/home/k/.local/share/santa-salon"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, so the test leaves the process's environment alone: an unset name
        // gives null, while a variable set to nothing gives an empty string. The returned pointer
        // belongs to the case's map, which outlives the call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(desktop::defaultDataFolder(env), c.folder);
    }
}
