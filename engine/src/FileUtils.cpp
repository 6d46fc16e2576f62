/*
 * Turns file names into paths, prepares the writable folder and reads whole files. Stored folders
 * end in a slash unless empty, so joining is plain concatenation. Existence checks and reads first
 * wait for a background write of the same path, which is matched by its exact text: another
 * spelling of that path does not wait.
 */
#include "engine/FileUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/BackgroundWrites.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {

std::string freshFolderPattern(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    // The six X's are what mkdtemp replaces; without a usable temporary folder, the prefix "save"
    // gives "/tmp/save-XXXXXX".
    return ((error ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX")).string();
}

std::string withTrailingSeparator(std::string folder) {
    // An empty folder stays empty, since a lone slash would mean the root of the file system.
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

std::string absolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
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
    // A folder that already exists is no error.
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
    // An empty name stays empty instead of turning into the asset root itself. With the root
    // "/data/", "a.png" becomes "/data/a.png".
    if (name.empty() || name.front() == '/') return name;
    return assetRoot_ + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    // A file being written in the background is looked at once it is whole.
    BackgroundWrites::instance().waitFor(path);
    return isRegularFile(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const {
    BackgroundWrites::instance().waitFor(path);
    // A folder would read as an empty file; a FIFO would block the open.
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) return std::nullopt;
    return file.readAll();
}

}  // namespace engine
