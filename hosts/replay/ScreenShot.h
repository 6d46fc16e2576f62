#pragma once
// `shot NAME`: the current frame drawn again and saved as NAME.png in a folder, made if
// missing. The replay host and the desktop window both write theirs this way.
#include <string>

namespace replay {

struct ShotResult {
    bool ok = false;
    std::string path;   // where it went
    std::string error;  // set when not ok
};

ShotResult saveScreenShot(const std::string& folder, const std::string& name, int surfaceWidth,
                          int surfaceHeight);

}  // namespace replay
