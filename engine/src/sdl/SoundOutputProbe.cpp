/*
 * Decides from the environment and the file system alone whether sound could be played.
 * soundPlacesHere() collects where to look, and anySoundOutput() tests those places without
 * reading the environment again, so a caller can pass other folders instead. A missing folder or
 * file counts as no sound there, not as a failure.
 */
#include "sdl/SoundOutputProbe.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPcmDevicePrefix = "pcmC";
// Sockets of the sound servers SDL can talk to, in the runtime folder.
constexpr const char* kServerSockets[] = {"pulse/native", "pipewire-0"};

bool hasPcmDevice(const std::string& folder) {
    std::error_code error;
    // With an error code the iterator of a missing folder starts at its end, so the loop is
    // skipped and the answer is false.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with(kPcmDevicePrefix)) return true;
    return false;
}

// A card's first line reads " 0 [PCH            ]: HDA-Intel - ..."; with none the file holds
// only a notice.
bool listsACard(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[at])))
            continue;
        // In " 0 [PCH" the digit is at 1 and this stops at 2, where " [" must follow. The index
        // never passes the line's end, so compare() does not throw.
        while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
            ++at;
        if (line.compare(at, 2, " [") == 0) return true;
    }
    return false;
}

bool hasServerSocket(const std::string& runtimeFolder) {
    // An empty folder would make the socket paths relative and search the working directory.
    if (runtimeFolder.empty()) return false;
    std::error_code error;
    for (const char* socket : kServerSockets)
        if (fs::exists(fs::path(runtimeFolder) / socket, error)) return true;
    return false;
}

}  // namespace

SoundPlaces soundPlacesHere() {
    SoundPlaces places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) places.runtimeFolder = runtime;
    const char* server = std::getenv("PULSE_SERVER");
    // A variable that is set but empty counts as unset.
    places.serverNamed = server && *server;
    return places;
}

bool anySoundOutput(const SoundPlaces& places) {
    return places.serverNamed || hasServerSocket(places.runtimeFolder) ||
           hasPcmDevice(places.cardDevices) || listsACard(places.cardList);
}

}  // namespace engine
