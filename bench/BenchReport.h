#pragma once
// ./dev bench gathers the lines that start with this marker from every program's output into
// its closing summary.
inline constexpr const char* kReportMarker = "report: ";
