// The play command's refusals: each says what is wrong, before any window opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestPaths.h"

namespace {

struct Refusal {
    std::string arguments;
    int status;
    std::string message;
    std::string environment = {};  // for `env`, after the display's variables go
};

}  // namespace

TEST(PlayCommand, RefusesWhatItCannotPlayAndSaysWhy) {
    const std::string folder = testing_support::makeTempDir("santa-play-refusals");
    const std::string badScript = folder + "bad.replay";
    ASSERT_EQ(std::system(("printf 'frames 1\\ntap 1\\n' > " + badScript).c_str()), 0);
    const std::string art = " --assets " + testing_support::assetsDir() + " --data " + folder;
    const Refusal refusals[] = {
        {"--script " + badScript + art, 2, "line 2: "},
        {"--script " + folder + "none.replay" + art, 2, "cannot read the script"},
        {"--assets " + folder + "no-art --data " + folder, 2, "no art folder at"},
        {"--size 10" + art, 2, "--size takes WxH"},
        {"--record " + folder + "no-folder/played.replay" + art, 2,
         "cannot write the recording '" + folder + "no-folder/played.replay': ",
         // Past the display check, which comes before a recording is truncated.
         "SDL_VIDEODRIVER=dummy"},
        {art, 2, "play: no display"},
    };
    for (const Refusal& r : refusals) {
        const std::string errors = folder + "errors.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                    r.environment + " " + testing_support::santaSalonBin() +
                                    " play " + r.arguments + " >/dev/null 2>" + errors;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), r.status) << command;
        EXPECT_NE(testing_support::readFile(errors).find(r.message), std::string::npos)
            << command << "\n"
            << testing_support::readFile(errors);
    }
}

// SDL would try Wayland, print the library's complaint and fall back to a window nobody sees.
TEST(PlayCommand, WithoutADisplaySaysSoInOneLineAsAUsageError) {
    const std::string folder = testing_support::makeTempDir("santa-play-no-display");
    const std::string output = folder + "output.txt";
    const std::string data = folder + "data";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " +
        testing_support::santaSalonBin() + " play --assets " + testing_support::assetsDir() +
        " --data " + data + " >" + output + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(testing_support::readFile(output),
              "play: no display (DISPLAY and WAYLAND_DISPLAY are unset); santa-salon tour shows "
              "every screen without one\n");
    // Nothing made for a game that cannot show.
    EXPECT_FALSE(std::filesystem::exists(data));
}
