/*
 * Gives tests two ways to run a replay script and two ways to pick apart the trace it leaves. One
 * path parses and runs the script in this process against the caller's app, whose start puts a
 * touch-logging layer on screen; the other writes the script to a file and launches a command.
 * Both fill the same status, trace and errors result, so the trace helpers serve either. Those
 * helpers rely on each line being a frame number, a space, a kind and then its details.
 */
#include "ReplayFixture.h"

#include <fstream>
#include <sstream>

#include "CommandRun.h"
#include "TestLayer.h"
#include "TestPaths.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "replay/ReplayRunner.h"
#include "replay/ScriptParser.h"

namespace replay_testing {
namespace {

void logTouches(const char* phase, const engine::TouchSet& touches) {
    for (const engine::Touch& t : touches)
        engine::log("touch %s %g %g", phase, double(t.location.x), double(t.location.y));
}

}  // namespace

TestLayer::TestLayer() {
    setTouchEnabled(true);
}
void TestLayer::touchesBegan(const engine::TouchSet& touches) {
    logTouches("began", touches);
}
void TestLayer::touchesMoved(const engine::TouchSet& touches) {
    logTouches("moved", touches);
}
void TestLayer::touchesEnded(const engine::TouchSet& touches) {
    logTouches("ended", touches);
}

bool TestApp::start() {
    if (!startSucceeds) return false;
    auto scene = engine::Scene::create();
    auto layer = engine::Node::make<TestLayer>();
    if (build) build(*layer);
    scene->addChild(layer);
    engine::Director::instance().runWithScene(scene);
    return true;
}

RunOutput runInProcess(const std::string& script, replay::ReplayApp& app,
                       replay::ReplayOptions options) {
    RunOutput out;
    replay::ParsedScript parsed = replay::parseScript(script);
    // A bad script returns before any runner exists, so the app is never started and the trace
    // stays empty.
    if (parsed.error) {
        out.status = replay::kExitBadInput;
        out.errors = *parsed.error;
        return out;
    }
    // Assets equal to the default count as not chosen and are pointed at the test folder.
    if (options.assets == replay::ReplayOptions{}.assets)
        options.assets = testing_support::assetsDir();
    std::ostringstream trace, errors;
    {
        // The inner scope destroys the runner before the streams are read, so output from its
        // teardown would be kept too.
        replay::ReplayRunner runner(options, app, trace, errors);
        out.status = runner.run(parsed.commands);
    }
    out.trace = trace.str();
    out.errors = errors.str();
    return out;
}

RunOutput runCommand(const std::string& script, const std::vector<std::string>& args) {
    const std::string file = testing_support::makeTempDir("replay-command") + "script.replay";
    { std::ofstream(file) << script; }
    std::vector<std::string> line = {"replay", file, "--assets", testing_support::assetsDir()};
    // The extra arguments come last, so a test can follow the assets folder with another one.
    line.insert(line.end(), args.begin(), args.end());
    const testing_support::CommandRun run = testing_support::runSantaSalon(line);
    return {run.status, run.out, run.errors};
}

std::vector<std::string> linesOfKind(const std::string& trace, const std::string& kind) {
    std::vector<std::string> out;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        size_t afterFrame = line.find(' ');
        if (afterFrame == std::string::npos) continue;
        std::string rest = line.substr(afterFrame + 1);
        // The kind must be the whole line or end at a space: "log" takes "log fired" but not
        // "logger x".
        if (rest == kind || rest.starts_with(kind + " ")) out.push_back(rest);
    }
    return out;
}

long frameOfFirst(const std::string& trace, const std::string& kind) {
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        long frame = -1;
        std::string lineKind;
        fields >> frame >> lineKind;
        if (lineKind == kind) return frame;
    }
    return -1;
}

}  // namespace replay_testing
