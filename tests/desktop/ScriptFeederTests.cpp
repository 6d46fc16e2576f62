// Script commands become the window events a person would cause, held back by frames as in a
// replay.
#include <gtest/gtest.h>

#include <SDL.h>

#include "desktop/HostKeys.h"
#include "desktop/ScriptFeeder.h"

using desktop::ScriptFeeder;

namespace {

// An id for the feeder to put on its events; no window with it is ever created, as these tests
// need only SDL's event queue.
constexpr Uint32 kWindow = 7;

// Feeds scripts into SDL's real event queue and reads them back as short strings. SDL is started
// and shut down around each test, so no event is left over for the next one.
class ScriptFeederTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the event subsystem is started, so the tests run without a display.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The type number is handed out at run time. It must be known before feeder() is called,
        // which passes it on, and drain() uses it to recognise the same events.
        hostEvent = SDL_RegisterEvents(1);
    }
    void TearDown() override { SDL_Quit(); }

    // The feeder over a window of `sizes`.
    ScriptFeeder feeder(const std::string& script,
                        desktop::WindowSizes sizes = {1024, 768, 1024, 768}) {
        replay::ParsedScript parsed = replay::parseScript(script);
        EXPECT_FALSE(parsed.error) << *parsed.error;
        // The sizes are captured by value because the feeder outlives this call and may ask for
        // them later.
        return desktop::ScriptFeeder(parsed.commands,
                                     {kWindow, hostEvent, [sizes] { return sizes; }});
    }

    // Every queued event, in a short form.
    std::vector<std::string> drain() {
        std::vector<std::string> out;
        SDL_Event e;
        // Polling also removes the events, so each call returns just what was queued since the
        // last one.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    out.push_back(std::string(e.type == SDL_MOUSEBUTTONDOWN ? "down " : "up ") +
                                  std::to_string(e.button.x) + " " + std::to_string(e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    // A motion event names no single button; the state mask says which are held,
                    // and that is what makes the move a drag.
                    out.push_back("move " + std::to_string(e.motion.x) + " " +
                                  std::to_string(e.motion.y) +
                                  (e.motion.state & SDL_BUTTON_LMASK ? " held" : ""));
                    break;
                case SDL_KEYDOWN:
                    out.push_back(std::string("key ") + SDL_GetKeyName(e.key.keysym.sym));
                    break;
                case SDL_WINDOWEVENT:
                    out.push_back("window " + std::to_string(e.window.event));
                    break;
                // The host's type is not a constant and cannot be a case label. Events that are
                // neither listed above nor the host's are dropped, so they cannot upset the
                // comparisons.
                default:
                    // A host event carries its code in user.code and its text as a std::string
                    // behind data1. The pointer is followed even for commands without text, so it
                    // must point to an empty string then, never be null.
                    if (e.type == hostEvent)
                        out.push_back("host " + std::to_string(e.user.code) + " " +
                                      *static_cast<const std::string*>(e.user.data1));
            }
        }
        return out;
    }
    Uint32 hostEvent = 0;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(ScriptFeederTest, EventsBetweenFramesComeTogetherAndFramesHoldTheRestBack) {
    // The tap's y turns over: 768 - 203 = 565. Both halves of the tap come from one feed, since no
    // frame separates them.
    ScriptFeeder f = feeder("tap 538 203\nframes 2\nback\nwait 0.05\nmessage {\"a\":1}\n");
    f.feed();
    // Design points (origin bottom left) as window coordinates (origin top left).
    EXPECT_EQ(drain(), (Events{"down 538 565", "up 538 565"}));
    // One of the two frames has passed, so the feed after it must still send nothing; the second
    // releases the back key.
    f.frameDone();
    f.feed();
    EXPECT_EQ(drain(), Events{});
    f.frameDone();
    f.feed();
    EXPECT_EQ(drain(), (Events{"key Escape"}));
    for (int i = 0; i < 3; ++i) {  // 0.05 s is three frames
        EXPECT_FALSE(f.finished());
        f.frameDone();
        f.feed();
    }
    const std::string message =
        "host " + std::to_string(int(desktop::HostEventCode::Message)) + " {\"a\":1}";
    // The message is sent by the feed after the third frame. Until then finished() was false in
    // every round, and it turns true once the last command has been sent.
    EXPECT_EQ(drain(), (Events{message}));
    EXPECT_TRUE(f.finished());
}

TEST_F(ScriptFeederTest, ADragHoldsTheButtonAndLetsAFramePassAfterEachStep) {
    // Two steps from x 100 to 300 are 100 each, and y is 768 - 700 = 68. With the press and the
    // release in frames of their own, a drag of n steps takes n + 2 feeds, here 4.
    ScriptFeeder f = feeder("drag 100 700 300 700 2\n");
    Events seen;
    for (int frame = 0; frame < 4; ++frame) {
        f.feed();
        for (const std::string& e : drain())
            seen.push_back(std::to_string(frame) + ": " + e);
        f.frameDone();
    }
    EXPECT_EQ(seen, (Events{"0: down 100 68", "1: move 200 68 held", "2: move 300 68 held",
                            "3: up 300 68"}));
}

TEST_F(ScriptFeederTest, HostRolesGoAsKeysWindowEventsOrHostEvents) {
    ScriptFeeder f = feeder(
        "ad-available\nvideo-shown\nsurface\nbackground\nforeground\nscale 90\nshare-done\n"
        "shot here\ndump\n");
    f.feed();
    auto code = [](desktop::HostEventCode c) { return std::to_string(int(c)); };
    // Roles that have a key go as that key, background and foreground as minimising and restoring
    // the window, and the rest as host events. The space at the end of a line without text comes
    // from drain().
    EXPECT_EQ(drain(), (Events{"key A", "key V", "key R",
                               "window " + std::to_string(SDL_WINDOWEVENT_MINIMIZED),
                               "window " + std::to_string(SDL_WINDOWEVENT_RESTORED),
                               "host " + code(desktop::HostEventCode::Scale) + " 90",
                               "host " + code(desktop::HostEventCode::ShareDone) + " ",
                               "host " + code(desktop::HostEventCode::Shot) + " here",
                               "host " + code(desktop::HostEventCode::Dump) + " "}));
}

TEST_F(ScriptFeederTest, PointsFollowTheWindowsSize) {
    // A window of half the design size: the same design point lands at half the coordinates.
    ScriptFeeder f = feeder("tap 512 384\ntap 1024 0\n", {512, 384, 1024, 768});
    // The scale applies after y is turned over: (512, 384) gives 512 / 2 = 256 and (768 - 384) / 2
    // = 192. Design y 0 lands on 384, the window's full height.
    f.feed();
    EXPECT_EQ(drain(), (Events{"down 256 192", "up 256 192", "down 512 384", "up 512 384"}));
}

TEST(HostKeys, EveryRoleHasAKeyNamedInTheHelp) {
    const std::string help = desktop::keyHelp();
    for (const desktop::KeyBinding& binding : desktop::keyBindings()) {
        desktop::HostAction action;
        // Looking the key up again must lead back to the same action, so a key bound to two
        // different actions fails here. The action is read only after this has succeeded, as it
        // starts uninitialised.
        ASSERT_TRUE(desktop::actionForKey(binding.key, action));
        EXPECT_EQ(action, binding.action);
        if (binding.key == SDLK_AC_BACK) continue;  // no key of a keyboard
        EXPECT_NE(help.find(SDL_GetKeyName(binding.key)), std::string::npos)
            << SDL_GetKeyName(binding.key) << " in " << help;
    }
    desktop::HostAction unused;
    // A key without a binding is reported by the return value.
    EXPECT_FALSE(desktop::actionForKey(SDLK_q, unused));
}
