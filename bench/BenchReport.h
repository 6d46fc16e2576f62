#pragma once
// ./dev bench gathers the lines that start with this marker from every program's output into
// its closing summary.
#include <cstdarg>
#include <cstdio>
#include <string>

inline constexpr const char* kReportMarker = "report: ";

// A summary line's text, printf-style (a line of the summary fits in 256 characters).
inline std::string reportText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
inline std::string reportText(const char* pattern, ...) {
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}
