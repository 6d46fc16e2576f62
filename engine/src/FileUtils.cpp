#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

std::string withTrailingSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

bool FileUtils::setWritablePath(const std::string& folder) {
    writablePath_ = withTrailingSeparator(folder);
    if (writablePath_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(writablePath_, error);
    if (error || !std::filesystem::is_directory(writablePath_, error)) {
        log("cannot create the writable folder %s: %s", writablePath_.c_str(),
            error ? error.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

void FileUtils::setAssetRoot(const std::string& folder) {
    assetRoot_ = withTrailingSeparator(folder);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    return assetRoot_ + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace engine
