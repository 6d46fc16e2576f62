#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/BackgroundWrites.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr size_t kReadChunk = 16 * 1024;

}  // namespace

std::string freshFolderPattern(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    return ((error ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX")).string();
}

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
    if (writablePath_.empty()) {
        log("the writable folder cannot be empty");
        return false;
    }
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
    // A file being written in the background is looked at once it is whole.
    BackgroundWrites::instance().waitFor(path);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const {
    // A folder opens like a file and then fails on read, which would look like an empty file.
    if (!isFileExist(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char chunk[kReadChunk];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace engine
