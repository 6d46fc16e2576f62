/*
 * Turns each path into shared, ready-to-mix samples: get() asks its map first and calls load() on
 * a miss, which reads, parses and resamples the file.
 */
#include "MixdownSounds.h"

#include "MonoAtRate.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/WavFile.h"

namespace engine {

void MixdownSounds::reportSilent(const std::string& path, const std::string& why) const {
    const std::string line =
        "mixdown: cannot load '" + path + "' (" + why + "); it is silent there";
    // Without a report callback the line goes to the log, passed as an argument so that a percent
    // sign in a path is not taken as a format.
    if (report_)
        report_(line);
    else
        log("%s", line.c_str());
}

std::shared_ptr<const Samples> MixdownSounds::get(const std::string& path) {
    auto found = sounds_.find(path);
    if (found != sounds_.end()) return found->second;
    // load() finishes before emplace() inserts, and a null result is stored like any other.
    return sounds_.emplace(path, load(path)).first->second;
}

std::shared_ptr<const Samples> MixdownSounds::load(const std::string& path) const {
    std::optional<std::string> bytes = FileUtils::instance().readFile(path);
    if (!bytes) {
        reportSilent(path, "cannot read the file");
        return nullptr;
    }
    WavRead read = readWav(*bytes);
    if (!read.sound) {
        reportSilent(path, read.error);
        return nullptr;
    }
    auto samples = std::make_shared<const Samples>(monoAtRate(*read.sound, rate_));
    if (samples->empty()) {
        reportSilent(path, "no samples");
        return nullptr;
    }
    return samples;
}

}  // namespace engine
