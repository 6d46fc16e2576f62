// Each engine event the core causes shows as one trace line of its kind.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <functional>

#include "ReplayFixture.h"
#include "TestLayer.h"
#include "app/CoreEntries.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"
#include "engine/JniServices.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/RenderTarget.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "engine/TransitionPageTurn.h"

namespace {

// The disk takes the file but cannot make its name durable: a write that must count as failed.
engine::FileCalls folderSyncFailing() {
    // Starts from the real calls and replaces just the folder sync, so the earlier steps of a
    // write do happen and the failure comes at the end.
    engine::FileCalls calls = engine::systemFileCalls();
    calls.syncFolder = [](int) {
        // Fails the way a POSIX call does, with errno set and -1 returned.
        errno = EIO;
        return -1;
    };
    return calls;
}

using replay_testing::linesOfKind;
using replay_testing::runInProcess;

// The signatures are in JNI form: share takes a String and returns nothing, isAdReady takes
// nothing and returns a boolean.
const engine::JniMethod kShareMethod{"org/example/Host", "share", "(Ljava/lang/String;)V"};
const engine::JniMethod kAdMethod{"org/example/Host", "isAdReady", "()Z"};

// The first field is the name that trace lines show and that the `without` option matches. The
// last one answers the call; share returns nothing and leaves it empty, while isAdReady has to
// supply a boolean.
std::vector<replay::HostMethod> hostMethods() {
    return {{"share", kShareMethod, {}},
            {"isAdReady", kAdMethod, [](const auto&) { return engine::JniValue{true}; }}};
}

// One engine event and the trace it must leave. The cause runs inside the app's message handler,
// so the scene is already up and the runner is recording when it happens.
struct TraceCase {
    const char* name;
    std::function<void()> cause;
    const char* kind;
    // Lines of this kind from the app's own start count too, so the scene cases begin with the two
    // lines of the first scene.
    std::vector<std::string> lines;  // every line of that kind, without frame numbers
};

class TraceKinds : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceKinds, ShowAsTheirOwnLines) {
    replay_testing::TestApp app;
    app.methods = hostMethods();
    // The lambda can do without a capture because GetParam is static; it reads the parameter of
    // the test now running.
    app.onMessage = [](const std::string&) { GetParam().cause(); };
    // The first frame brings the scene up. The one after the message gives work left for the next
    // frame, such as a scene change, a chance to reach the trace.
    auto out = runInProcess("frames 1\nmessage go\nframes 1\n", app);
    ASSERT_EQ(out.status, 0) << out.errors;
    // Compares the full list in order, so an extra, missing or repeated line of the kind fails the
    // case.
    EXPECT_EQ(linesOfKind(out.trace, GetParam().kind), GetParam().lines) << out.trace;
}

// The scene is a plain one; the TestLayer seen in scene lines is the class name of the layer added
// here.
std::shared_ptr<engine::Scene> testScene() {
    auto scene = engine::Scene::create();
    scene->addChild(engine::Node::make<replay_testing::TestLayer>());
    return scene;
}

// Each case lists what its kind must show. A line break inside a log text is written as a
// backslash and an n, which keeps one event on one line for the helpers that split the trace. A
// message box shows its title before its text, the reverse of the call's argument order.
INSTANTIATE_TEST_SUITE_P(
    Replay, TraceKinds,
    testing::Values(
        TraceCase{"log", [] { engine::log("counted %d", 3); }, "log", {"log counted 3"}},
        TraceCase{"logBreaks", [] { engine::log("two\nlines"); }, "log", {"log two\\nlines"}},
        TraceCase{"droppedHostMessage",
                  [] {
                      // Two different reasons for dropping a message: this text does not parse at
                      // all, while the next one is good JSON that names a method without a
                      // receiver. Both lines quote the message as it came.
                      core::message("not json");
                      core::message(R"({"calling_method_name":"Nope"})");
                  },
                  "log",
                  {"log host message dropped (not JSON): not json",
                   R"(log host message dropped (no receiver for its calling_method_name): )"
                   R"({"calling_method_name":"Nope"})"}},
        TraceCase{"plog",
                  [] { engine::platformLog("Tag", "text %s", "here"); },
                  "plog",
                  {"plog Tag text here"}},
        TraceCase{"effects",
                  [] {
                      auto& audio = engine::AudioEngine::instance();
                      audio.preloadEffect("splash.wav");
                      // The handle in the play line must be the one that the stop line names, so a
                      // reader of the trace can pair them; here it is 1.
                      auto handle = audio.playEffect("splash.wav", true);
                      audio.stopEffect(handle);
                      audio.stopAllEffects();
                  },
                  "effect",
                  {"effect preload splash.wav", "effect play splash.wav loop=1 handle=1",
                   "effect stop 1", "effect stop-all"}},
        TraceCase{"music",
                  [] {
                      auto& audio = engine::AudioEngine::instance();
                      audio.playBackgroundMusic("song.mp3", false);
                      audio.pauseBackgroundMusic();
                      audio.resumeBackgroundMusic();
                      audio.stopBackgroundMusic();
                  },
                  "music",
                  {"music play song.mp3 loop=0", "music pause", "music resume", "music stop"}},
        TraceCase{"volume",
                  [] {
                      // Music and effects have separate volumes, and the word after the kind tells
                      // them apart.
                      engine::AudioEngine::instance().setBackgroundMusicVolume(7);
                      engine::AudioEngine::instance().setEffectsVolume(2.5f);
                      // The trace shows the 12 as it was asked for, not cut to some maximum.
                      engine::AudioEngine::instance().setEffectsVolume(12);
                  },
                  "volume",
                  {"volume music 7", "volume effects 2.5", "volume effects 12"}},
        TraceCase{"store",
                  [] {
                      auto& store = engine::SettingsStore::instance();
                      store.setBool("sound", false);
                      // Expected as 0.1, not with the extra digits that the nearest float would
                      // show at full precision.
                      store.setFloat("speed", 0.1f);
                      store.flush();
                  },
                  "store",
                  {"store set sound bool false", "store set speed float 0.1", "store flush ok"}},
        TraceCase{"storeFlushFailed",
                  [] {
                      auto& store = engine::SettingsStore::instance();
                      store.setBool("sound", true);
                      // The folder goes: there is nowhere to write the file.
                      std::filesystem::remove_all(engine::FileUtils::instance().writablePath());
                      store.flush();
                  },
                  "store",
                  {"store set sound bool true", "store flush failed"}},
        TraceCase{"storeFlushFailedAtTheLastStep",
                  [] {
                      auto& store = engine::SettingsStore::instance();
                      store.setBool("sound", true);
                      // Has to be a named object that outlives the flush; an unnamed temporary
                      // would be gone before the next statement.
                      engine::ScopedFileCalls failing(folderSyncFailing());
                      // Must be reported as failed although the file's contents could be written:
                      // without the folder sync its name might not survive a power loss.
                      store.flush();
                  },
                  "store",
                  {"store set sound bool true", "store flush failed"}},
        TraceCase{"notify",
                  [] { engine::NotificationCenter::instance().post("refresh"); },
                  "notify",
                  {"notify refresh"}},
        TraceCase{"msgbox",
                  [] { engine::messageBox("Saved to your photos", "Done"); },
                  "msgbox",
                  {"msgbox Done | Saved to your photos"}},
        TraceCase{"host",
                  [] {
                      // Arguments follow the method's name in the trace, and a call without any
                      // shows the bare name.
                      engine::JniServices::instance().callStatic(kShareMethod, {std::string("hi")});
                      bool ok = false;
                      auto answer = engine::JniServices::instance().callStatic(kAdMethod, {}, &ok);
                      // Testing ok first keeps std::get from throwing if the call failed and the
                      // answer holds no bool.
                      engine::log("answer %d", ok && std::get<bool>(answer));
                  },
                  "host",
                  {"host share hi", "host isAdReady"}},
        TraceCase{"scene",
                  [] { engine::Director::instance().replaceScene(testScene()); },
                  "scene",
                  {"scene TestLayer none", "scene ready TestLayer", "scene TestLayer none",
                   "scene ready TestLayer"}},
        TraceCase{"snapshot",
                  [] {
                      auto canvas = engine::RenderTarget::create(8, 4);
                      // Paths inside this folder appear in the trace without it, so the expected
                      // lines do not depend on where the run keeps its data.
                      const std::string& data = engine::FileUtils::instance().writablePath();
                      canvas->saveToFile(data + "picture.png", true);
                      // The folder in this path was never made, so the save fails; it still leaves
                      // a line, with the size and alpha that were asked for.
                      canvas->saveToFile(data + "no-such-folder/picture.png", false);
                  },
                  "snapshot",
                  {"snapshot picture.png 8x4 alpha=1 ok",
                   "snapshot no-such-folder/picture.png 8x4 alpha=0 failed"}},
        TraceCase{"snapshotFailedAtTheLastStep",
                  [] {
                      auto canvas = engine::RenderTarget::create(8, 4);
                      // Stays in place until the lambda ends, so the save below meets the failing
                      // sync at its last step.
                      engine::ScopedFileCalls failing(folderSyncFailing());
                      canvas->saveToFile(engine::FileUtils::instance().writablePath() + "p.png",
                                         true);
                  },
                  "snapshot",
                  {"snapshot p.png 8x4 alpha=1 failed"}},
        TraceCase{"pageTurn",
                  [] {
                      // Half a second is 30 frames and the script runs one more after the message,
                      // so the turn is still going and no second ready line is expected.
                      engine::Director::instance().replaceScene(
                          engine::TransitionPageTurn::create(0.5f, testScene(), false));
                  },
                  "scene",
                  {"scene TestLayer none", "scene ready TestLayer", "scene TestLayer page-turn"}},
        TraceCase{"textures",
                  [] { engine::TextureCache::instance().removeUnusedTextures(); },
                  "textures",
                  {"textures remove-unused"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Follows one page turn past its end, which the table above stops short of.
TEST(PageTurn, IsReadyWhenItEndsAndDumpsShowItRunning) {
    replay_testing::TestApp app;
    app.onMessage = [](const std::string&) {
        engine::Director::instance().replaceScene(
            engine::TransitionPageTurn::create(0.5f, testScene(), false));
    };
    // The first dump comes 2 frames into a turn of 30. The wait adds another 30, so by the second
    // dump 32 have passed and the turn is over.
    auto out = runInProcess("frames 1\nmessage turn\nframes 2\ndump\nwait 0.5\ndump\n", app);
    ASSERT_EQ(out.status, 0) << out.errors;
    auto dumps = linesOfKind(out.trace, "dump");
    // An assert, since both entries are indexed below.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("\"scene\":\"TestLayer\",\"transition\":true"), std::string::npos);
    EXPECT_NE(dumps[1].find("\"scene\":\"TestLayer\",\"transition\":false"), std::string::npos);
    auto scenes = linesOfKind(out.trace, "scene");
    // Two lines from the app's start, one when the turn begins and the ready line when it ends.
    ASSERT_EQ(scenes.size(), 4u) << out.trace;
    EXPECT_EQ(scenes[3], "scene ready TestLayer");
}

// The tap takes no frame, so its touches carry 4, and the wait adds 0.05 * 60 = 3, which puts the
// dump at 7. The scene's first line has 0 because the app starts before any frame is run.
TEST(TraceFrames, LinesCarryTheNumberOfFramesRunSoFar) {
    replay_testing::TestApp app;
    auto out = runInProcess("frames 4\ntap 1 1\nwait 0.05\ndump\n", app);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(replay_testing::frameOfFirst(out.trace, "scene"), 0);
    EXPECT_EQ(replay_testing::frameOfFirst(out.trace, "log"), 4);
    EXPECT_EQ(replay_testing::frameOfFirst(out.trace, "dump"), 7);
}

class WithoutMethod : public testing::Test {
  protected:
    // Offers both host methods less those named in `without`, then has the app call share and log
    // whether a lookup finds it.
    replay_testing::RunOutput run(std::set<std::string> without) {
        app.methods = hostMethods();
        app.onMessage = [](const std::string&) {
            bool ok = true;
            engine::JniServices::instance().callStatic(kShareMethod, {std::string("x")}, &ok);
            engine::log("found %d", engine::JniServices::instance().hasStaticMethod(kShareMethod));
        };
        replay::ReplayOptions options;
        options.without = std::move(without);
        // No frame is run first: the app handles a message itself, so unlike a touch it is not
        // lost before the first frame.
        return runInProcess("message go\n", app, options);
    }
    replay_testing::TestApp app;
};

TEST_F(WithoutMethod, LeavesItOutSoTheLookupFails) {
    auto out = run({"share"});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_TRUE(linesOfKind(out.trace, "host").empty()) << out.trace;
    auto logs = linesOfKind(out.trace, "log");
    // Searches the log lines instead of comparing them all, so other lines logged by the failed
    // call do not matter.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "log found 0"), logs.end()) << out.trace;
}

// Exactly one host line is expected, so the lookup that follows the call must not leave one of its
// own.
TEST_F(WithoutMethod, OthersStayOffered) {
    auto out = run({"isAdReady"});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(linesOfKind(out.trace, "host"), std::vector<std::string>{"host share x"});
}

TEST(ReplayStart, InputBeforeTheFirstFrameIsLostWithAWarning) {
    replay_testing::TestApp app;
    auto out = runInProcess("# first\ntap 1 1\nframes 1\n", app);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.errors,
              "replay: line 2: no scene runs before the first frame; this input is lost\n");
    EXPECT_TRUE(linesOfKind(out.trace, "log").empty()) << out.trace;
    // The scene still comes up normally, with its start line and its ready line.
    EXPECT_EQ(linesOfKind(out.trace, "scene").size(), 2u) << out.trace;
}

// Status 1 sets this apart from the 2 of a bad script. The message is the whole of the errors, so
// the tap was never tried; it would have added its own warning about lost input.
TEST(ReplayStart, AFailedStartIsStatusOne) {
    replay_testing::TestApp app;
    app.startSucceeds = false;
    auto out = runInProcess("tap 1 1\n", app);
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.errors, "replay: the app did not start\n");
}

}  // namespace
