#pragma once
// Runs replay scripts for tests: in-process against a test app, or through the built command.
#include <functional>
#include <string>
#include <vector>

#include "replay/ReplayApp.h"
#include "replay/ReplayOptions.h"

namespace replay_testing {

class TestLayer;

struct RunOutput {
    int status = -1;
    std::string trace;
    std::string errors;
};

// Parses `script` and runs it in this process with `app`.
RunOutput runInProcess(const std::string& script, replay::ReplayApp& app,
                       replay::ReplayOptions options = {});

// `santa-salon replay <script file> <args...>`, the script written to a temporary file.
RunOutput runCommand(const std::string& script, const std::vector<std::string>& args = {});

// The trace lines of one kind, without their frame numbers: "log touch began 1 2".
std::vector<std::string> linesOfKind(const std::string& trace, const std::string& kind);
// The frame number of the first line of that kind, or -1.
long frameOfFirst(const std::string& trace, const std::string& kind);

// A test app: one scene with one touch-logging layer, which `build` fills in; `onMessage`
// handles the `message` command.
class TestApp : public replay::ReplayApp {
  public:
    std::function<void(TestLayer&)> build;
    std::function<void(const std::string&)> onMessage;
    std::vector<replay::HostMethod> methods;
    bool startSucceeds = true;

    std::vector<replay::HostMethod> hostMethods() const override { return methods; }
    bool start() override;
    void message(const std::string& text) override {
        if (onMessage) onMessage(text);
    }
};

}  // namespace replay_testing
