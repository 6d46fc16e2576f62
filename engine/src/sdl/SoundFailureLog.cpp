/*
 * Logs the first failure of a path and drops later ones, whatever their reason.
 */
#include "sdl/SoundFailureLog.h"

#include "engine/Log.h"

namespace engine {

void SoundFailureLog::report(const std::string& path, const std::string& why) {
    if (!reported_.insert(path).second) return;
    log("audio: cannot load '%s' (%s); it stays silent", path.c_str(), why.c_str());
}

}  // namespace engine
