#pragma once
// The art folder every host loads its pictures and sounds from, and the one refusal of a
// missing one: without it every picture would be the missing-texture placeholder.
#include <optional>
#include <string>

namespace replay {

// Where ./dev writes the embedded art pack, relative to the source tree.
inline constexpr const char* kDefaultArtFolder = "build/assets";

// What is wrong with `folder` as an art folder, or nothing when it is one.
std::optional<std::string> artFolderProblem(const std::string& folder);

}  // namespace replay
