#pragma once
// Collects the engine's log lines while alive, then puts the default sink back.
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

class LogCapture {
  public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace testing_support
