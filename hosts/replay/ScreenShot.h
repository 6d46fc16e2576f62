#pragma once
// `shot NAME`: the current frame drawn again and saved as NAME.png in a folder, made if
// missing. The replay host and the desktop window both write theirs this way.
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AtomicFile.h"

namespace replay {

inline constexpr std::string_view kShotExtension = ".png";
// NAME.png and the temporary file the atomic write puts beside it must both fit a file name.
inline constexpr size_t kLongestShotName =
    NAME_MAX - kShotExtension.size() - engine::kAtomicTemporaryExtraLength;

// What keeps NAME.png from being one file's name in the shots folder (a '/', a NUL byte, more
// bytes than a file name holds with the writer's temporary file), or nothing. Scripts are checked
// with it before they run.
std::optional<std::string> shotNameProblem(std::string_view name);

struct ShotResult {
    bool ok = false;
    std::string path;   // where it went
    std::string error;  // set when not ok
};

ShotResult saveScreenShot(const std::string& folder, const std::string& name, int surfaceWidth,
                          int surfaceHeight);

}  // namespace replay
