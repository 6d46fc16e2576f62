/*
 * Derives the default art folder from where the program file lies, and tells whether a given
 * folder exists.
 */
#include "replay/ArtFolder.h"

#include <filesystem>
#include <system_error>

namespace replay {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnProgramFile = "/proc/self/exe";
constexpr const char* kArtFolderName = "assets";

}  // namespace

std::string defaultArtFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink(kOwnProgramFile, error);
    if (error || !program.is_absolute()) return kDefaultArtFolder;
    // For /x/build/bin/santa-salon the two parent steps give /x/build, and the result is
    // /x/build/assets.
    return (program.parent_path().parent_path() / kArtFolderName).string();
}

std::optional<std::string> artFolderProblem(const std::string& folder) {
    // With an error code is_directory does not throw; a path that cannot be examined is reported
    // as no folder.
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) return std::nullopt;
    return "no art folder at '" + folder +
           "' (santa-salon assets make DIR writes the embedded pack, or give --assets DIR)";
}

}  // namespace replay
