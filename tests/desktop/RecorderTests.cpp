// What the window's events become: script lines with the frames between them counted, written
// as they happen, and a script that the replay host reads back as the same commands.
#include <gtest/gtest.h>

#include <sstream>

#include "TestPaths.h"
#include "desktop/Recorder.h"

using desktop::Recorder;
using replay::CommandKind;

namespace {

// The recorder's lines once it has gone.
std::string recorded(const std::function<void(Recorder&)>& play) {
    // The stream is declared outside the inner block because the recorder writes to it until its
    // own destruction.
    std::ostringstream out;
    {
        // The recorder has to be gone before the text is taken: frames counted after the last
        // event are still only a number inside it, and its end is what turns them into a last line
        // such as "frames 40".
        Recorder recorder(out);
        play(recorder);
    }
    return out.str();
}

void frames(Recorder& recorder, int count) {
    for (int i = 0; i < count; ++i)
        recorder.frameDone();
}

}  // namespace

TEST(Recorder, WritesEachEventWithTheFramesRunBeforeIt) {
    // The frame count is written lazily, just before the next event, and starts again from zero.
    // Events with no frame between them, such as the first down and up, therefore follow each
    // other with no "frames" line.
    const std::string script = recorded([](Recorder& r) {
        frames(r, 1);
        r.touch(engine::TouchPhase::Began, {538, 203});
        r.touch(engine::TouchPhase::Ended, {538, 203});
        frames(r, 12);
        r.touch(engine::TouchPhase::Began, {480, 420});
        frames(r, 1);
        // Both coordinates are exact in binary (halves and quarters), so the expected text has no
        // rounding in it.
        r.touch(engine::TouchPhase::Moved, {487.5f, 420.25f});
        frames(r, 1);
        r.touch(engine::TouchPhase::Ended, {487.5f, 420.25f});
        r.command(CommandKind::Back);
        // The text goes into the line after the command's word just as it is given; the
        // backslashes in the expected string below belong to the C++ literal, not to the script.
        r.command(CommandKind::Message, R"({"calling_method_name":"ChangeLabelSelector"})");
        r.command(CommandKind::Scale, "90");
        frames(r, 3);
        r.command(CommandKind::Background);
        r.command(CommandKind::Foreground);
    });
    EXPECT_EQ(script,
              "frames 1\n"
              "down 538 203\n"
              "up 538 203\n"
              "frames 12\n"
              "down 480 420\n"
              "frames 1\n"
              "move 487.5 420.25\n"
              "frames 1\n"
              "up 487.5 420.25\n"
              "back\n"
              "message {\"calling_method_name\":\"ChangeLabelSelector\"}\n"
              "scale 90\n"
              "frames 3\n"
              "background\n"
              "foreground\n");
}

TEST(Recorder, CountsTheFramesBeforeACommentAndAfterTheLastEvent) {
    // A comment flushes the count like any event: the 3 frames after the surface command stand
    // before the second comment, not merged with the 40 after it. The first comment comes with no
    // frame counted, so no "frames 0" is written.
    EXPECT_EQ(recorded([](Recorder& r) {
                  r.comment("played on a 1024x768 surface");
                  frames(r, 2);
                  r.command(CommandKind::Surface);
                  frames(r, 3);
                  r.comment("the surface became 800x600");
                  frames(r, 40);
              }),
              "# played on a 1024x768 surface\nframes 2\nsurface\nframes 3\n"
              "# the surface became 800x600\nframes 40\n");
}

TEST(Recorder, WritesAScriptThatReplaysAsTheSameCommands) {
    struct Event {
        CommandKind kind;
        std::string text;
    };
    // The message carries a "#" inside its text to show that the parser does not cut it off as a
    // comment. Kinds with an empty text must come back with an empty text.
    const Event events[] = {
        {CommandKind::Back, ""},       {CommandKind::Message, "{\"a\":\"# not a comment\"}"},
        {CommandKind::Scale, "90"},    {CommandKind::AdAvailable, ""},
        {CommandKind::VideoShown, ""}, {CommandKind::ShareDone, ""},
        {CommandKind::Surface, ""},    {CommandKind::Background, ""},
        {CommandKind::Foreground, ""}, {CommandKind::Shot, "menu"},
        {CommandKind::Dump, ""},
    };
    // Points that need every digit of a float.
    const engine::Vec2 point{0.1f, 767.99994f};
    const std::string script = recorded([&](Recorder& r) {
        frames(r, 1);
        r.touch(engine::TouchPhase::Began, point);
        for (const Event& e : events) {
            frames(r, 2);
            r.command(e.kind, e.text);
        }
    });
    replay::ParsedScript parsed = replay::parseScript(script);
    ASSERT_FALSE(parsed.error) << *parsed.error << "\n" << script;
    // One frames line and one down, then a frames line and a command for each of the 11 events: 2
    // + 2 * 11 = 24. This is an ASSERT because the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(parsed.commands.size(), 2 + 2 * std::size(events)) << script;
    EXPECT_EQ(parsed.commands[0].kind, CommandKind::Frames);
    EXPECT_EQ(parsed.commands[1].kind, CommandKind::Down);
    // Compared exactly, not nearly: 767.99994f is the float just below 768, so a recorder writing
    // six significant digits would print 768 and fail here.
    EXPECT_EQ(parsed.commands[1].numbers, (std::vector<float>{point.x, point.y}));
    for (size_t i = 0; i < std::size(events); ++i) {
        // Events sit at odd places from 3 on, each behind its frames line: event 0 is command 3
        // with its frames at 2, event 4 is command 11 with its frames at 10.
        const replay::ScriptCommand& between = parsed.commands[2 + 2 * i];
        const replay::ScriptCommand& event = parsed.commands[3 + 2 * i];
        EXPECT_EQ(between.kind, CommandKind::Frames);
        EXPECT_EQ(between.numbers, std::vector<float>{2});
        EXPECT_EQ(event.kind, events[i].kind) << replay::commandName(events[i].kind);
        EXPECT_EQ(event.text, events[i].text);
    }
}

TEST(Recorder, HasEachLineInItsFileAsSoonAsItHappens) {
    const std::string file = testing_support::makeTempDir("santa-recorder") + "played.replay";
    std::string error;
    std::unique_ptr<Recorder> recorder = Recorder::toFile(file, error);
    ASSERT_TRUE(recorder) << error;
    frames(*recorder, 5);
    // The command is what writes both lines, the five pending frames first. The recorder is still
    // alive when the file is read, so nothing its destructor does can make the test pass.
    recorder->command(CommandKind::Back);
    // Still recording, as after a crash.
    EXPECT_EQ(testing_support::readFile(file), "frames 5\nback\n");
}

TEST(Recorder, RefusesAFileItCannotWriteAndSaysWhy) {
    // The temporary folder exists but "no-folder" inside it does not, so opening the file fails
    // with the system's "No such file or directory", which ends the expected message.
    const std::string file =
        testing_support::makeTempDir("santa-recorder") + "no-folder/played.replay";
    std::string error;
    // Failure is a null pointer plus a filled error text, with no exception.
    EXPECT_FALSE(Recorder::toFile(file, error));
    EXPECT_EQ(error, "cannot write the recording '" + file + "': No such file or directory");
}
