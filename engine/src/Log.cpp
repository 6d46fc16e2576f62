/*
 * Formats printf-style messages and hands them to a replaceable sink, or to stderr while none is
 * set. log and platformLog have separate sinks.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

// Built on first use, so it is ready even for a static initialiser elsewhere that logs.
LogSink& logSink() {
    static LogSink sink;
    return sink;
}

PlatformLogSink& platformSink() {
    static PlatformLogSink sink;
    return sink;
}

__attribute__((format(printf, 1, 0))) std::string formatV(const char* format, va_list args) {
    // The measuring pass uses up its va_list, so it gets a copy and args stays fresh for the
    // second. For "%d" with 42, n is 2 and the buffer 3 bytes, terminator included.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(n));
}

}  // namespace

void setLogSink(LogSink sink) {
    logSink() = std::move(sink);
}
void setPlatformLogSink(PlatformLogSink sink) {
    platformSink() = std::move(sink);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    if (logSink())
        logSink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void platformLog(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    if (platformSink())
        platformSink()(tag, text);
    else
        std::fprintf(stderr, "%s: %s\n", tag, text.c_str());
}

}  // namespace engine
