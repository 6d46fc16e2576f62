// The front walk script through the real command: splash, main menu, settings panel, share,
// character select, with the trace in the order the host sees it.
#include <gtest/gtest.h>

#include <sstream>

#include "ReplayFixture.h"
#include "TestPaths.h"

namespace {

struct TraceLine {
    long frame;
    std::string text;  // kind and details
};

std::vector<TraceLine> traceLines(const std::string& trace) {
    std::vector<TraceLine> lines;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        lines.push_back({std::stol(line.substr(0, space)), line.substr(space + 1)});
    }
    return lines;
}

// The frame of the first line at or after `from` whose text is `text`; `from` moves past it.
long frameOf(const std::vector<TraceLine>& lines, size_t& from, const std::string& text) {
    for (; from < lines.size(); ++from)
        if (lines[from].text == text) return lines[from++].frame;
    ADD_FAILURE() << "no \"" << text << "\" in order";
    return -1;
}

TEST(FrontWalk, TraceShowsTheWalkInOrder) {
    const std::string script = testing_support::readFile(testing_support::sourceDir() +
                                                         "/tests/scripts/front_walk.replay");
    ASSERT_FALSE(script.empty());
    const replay_testing::RunOutput out = replay_testing::runCommand(script);
    ASSERT_EQ(out.status, 0) << out.errors;
    const std::vector<TraceLine> lines = traceLines(out.trace);

    size_t at = 0;
    for (const char* text :
         {"host setTrackerWithTrackingId UA-00000000-0", "store set Scale_Ratio float 1",
          "store flush ok", "store set Ad_Gravity_Bottom bool true", "store flush ok",
          "host hideMore", "music play Mainscreen.mp3 loop=1", "host mainScreenTrue",
          "host showMore", "host sendScreen Velmora_HelloWorld",
          "effect play other button.mp3 loop=0 handle=1", "host hideMore"})
        frameOf(lines, at, text);
    const long pressed = frameOf(lines, at, "effect play other button.mp3 loop=0 handle=2");
    // The picture is written in the background and handed over at the next frame.
    EXPECT_EQ(frameOf(lines, at, "snapshot Image_Save.png 1024x768 alpha=1 ok"), pressed + 1);
    EXPECT_EQ(frameOf(lines, at, "host SaveImageAndroidJNI Image_Save.png"), pressed + 1);
    // Half a second: what happens in the 30th frame after the press shows 30 more.
    EXPECT_EQ(frameOf(lines, at, "host showMore"), pressed + 30);
    const long asked = frameOf(lines, at, "scene level_sel page-turn");
    EXPECT_EQ(frameOf(lines, at, "scene ready level_sel"), asked + 30);
}

}  // namespace
