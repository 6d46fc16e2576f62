#pragma once
// printf-style log lines, handed to a sink the host sets (stderr by default).
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;
using PlatformLogSink = std::function<void(const std::string& tag, const std::string& text)>;

void setLogSink(LogSink sink);
void setPlatformLogSink(PlatformLogSink sink);

// The engine's own diagnostics.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The platform's tagged log (the phone's system log).
void platformLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
