#pragma once
// The art folder every host loads its pictures and sounds from, and the one refusal of a
// missing one: without it every picture would be the missing-texture placeholder.
#include <optional>
#include <string>

namespace replay {

// Where ./dev writes the embedded art pack, relative to the source tree: what the default
// falls back to when the program cannot find its own file.
inline constexpr const char* kDefaultArtFolder = "build/assets";

// The art folder beside the program's own folder (build/assets for build/bin/santa-salon), so
// that the default holds from any working folder.
std::string defaultArtFolder();

// What is wrong with `folder` as an art folder, or nothing when it is one.
std::optional<std::string> artFolderProblem(const std::string& folder);

}  // namespace replay
