// The play command's refusals: each says what is wrong, before any window opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestPaths.h"

namespace {

struct Refusal {
    std::string arguments;
    int status;
    std::string message;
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
         "cannot write the recording '" + folder + "no-folder/played.replay': "},
        // SDL would fall back to a window nobody sees.
        {art, 1, "play: no display"},
    };
    for (const Refusal& r : refusals) {
        const std::string errors = folder + "errors.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                    testing_support::santaSalonBin() + " play " + r.arguments +
                                    " >/dev/null 2>" + errors;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), r.status) << command;
        EXPECT_NE(testing_support::readFile(errors).find(r.message), std::string::npos)
            << command << "\n"
            << testing_support::readFile(errors);
    }
}
