#pragma once
// `tour [--out DIR] [--assets DIR]`: replays the walk through every screen headless, writes a
// shot of each, the trace, the script it played and a contact sheet into DIR, and lists them.
// Returns the exit status: 0 ok, 1 a folder or file that cannot be written, 2 bad arguments,
// else the failed replay's status.
#include <ostream>
#include <string>
#include <vector>

namespace tour {

inline constexpr const char* kDefaultOut = "build/tour";
inline constexpr const char* kTraceFile = "trace.txt";
inline constexpr const char* kScriptFile = "tour.replay";
inline constexpr const char* kSheetFile = "contact-sheet.png";

std::string tourUsage();
// The tour's line in the command's overview.
std::string tourSynopsis(const std::string& lead);

int runTourCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

}  // namespace tour
