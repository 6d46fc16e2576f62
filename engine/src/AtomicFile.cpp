#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

WriteResult failure(const std::string& what) {
    return {false, what + ": " + std::strerror(errno)};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temp =
        path + std::string(kAtomicTemporaryInfix) + std::string(kAtomicTemporaryRandomChars, 'X');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return failure("cannot create a temporary file beside " + path);
    ::fchmod(fd, 0644);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        WriteResult result = failure("cannot write " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return result;
    }
    if (::close(fd) != 0) {
        WriteResult result = failure("cannot close " + temp);
        ::unlink(temp.c_str());
        return result;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        WriteResult result = failure("cannot rename over " + path);
        ::unlink(temp.c_str());
        return result;
    }
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

size_t removeStaleTemporaries(const std::string& path, std::chrono::seconds minimumAge) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + std::string(kAtomicTemporaryInfix);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    size_t removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!entry.is_regular_file(error)) continue;
        const auto changed = entry.last_write_time(error);
        if (error || now - changed < minimumAge) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

}  // namespace engine
