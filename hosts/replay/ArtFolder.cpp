#include "replay/ArtFolder.h"

#include <filesystem>
#include <system_error>

namespace replay {

std::optional<std::string> artFolderProblem(const std::string& folder) {
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return std::nullopt;
    return "no art folder at '" + folder +
           "' (santa-salon assets make DIR writes the embedded pack, or give --assets DIR)";
}

}  // namespace replay
