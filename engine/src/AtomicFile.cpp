#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2's flags
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/FileCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Each step's name leads its error, so that a log line says where a write stopped.
WriteResult failure(const char* step, const std::string& file, int error) {
    return {false, std::string(step) + " failed for " + file + ": " + std::strerror(error)};
}

// A write that takes no bytes would otherwise be asked again forever.
bool writeAll(const FileCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// What a rename put where: with the target there, the two are swapped, so that the old
// content stays under the temporary name until the new name is on the disk and can be put
// back if it is not.
enum class Renamed { Exchanged, Created, Replaced };

std::optional<Renamed> renameIntoPlace(const FileCalls& calls, const std::string& temp,
                                       const std::string& path) {
    // A folder in the target's place would be swapped too; a plain rename refuses it.
    struct stat target {};
    const bool folderInTheWay = ::lstat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
    if (folderInTheWay) {
        errno = EINVAL;
    } else if (calls.rename(temp.c_str(), path.c_str(), RENAME_EXCHANGE) == 0) {
        return Renamed::Exchanged;
    }
    if (errno == ENOENT) {
        // No target yet: refusing to replace one keeps "none" the state to go back to.
        if (calls.rename(temp.c_str(), path.c_str(), RENAME_NOREPLACE) == 0)
            return Renamed::Created;
        // Made meanwhile by someone else, or not refusable here: replaced as below.
        if (errno != EINVAL && errno != EEXIST) return std::nullopt;
    } else if (errno != EINVAL) {
        return std::nullopt;
    }
    // A file system that cannot swap, or a folder in the way: a plain rename, which cannot be
    // undone.
    if (calls.rename(temp.c_str(), path.c_str(), 0) == 0) return Renamed::Replaced;
    return std::nullopt;
}

// The new name made durable; false (errno set) when the folder could not be synced.
bool syncFolder(const FileCalls& calls, const std::string& folder) {
    int dir = calls.openFolder(folder.c_str());
    if (dir < 0) return false;
    bool synced = calls.syncFolder(dir) == 0;
    int error = errno;
    calls.close(dir);
    errno = error;
    return synced;
}

// After a failed folder sync: the target as it was before the rename, as far as it can be.
void undoRename(const FileCalls& calls, Renamed renamed, const std::string& temp,
                const std::string& path) {
    switch (renamed) {
        case Renamed::Exchanged:
            if (calls.rename(temp.c_str(), path.c_str(), RENAME_EXCHANGE) == 0)
                calls.remove(temp.c_str());
            break;
        case Renamed::Created:
            calls.remove(path.c_str());
            break;
        case Renamed::Replaced:
            break;
    }
}

bool isRandomCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The name of the target that `name` is a temporary file of, or nothing when it is none: only
// names of the form that writeFileAtomically makes are ever taken for one.
std::optional<std::string_view> targetOfTemporary(std::string_view name) {
    if (name.size() <= kAtomicTemporaryExtraLength) return std::nullopt;
    const size_t infixAt = name.size() - kAtomicTemporaryExtraLength;
    if (name.substr(infixAt, kAtomicTemporaryInfix.size()) != kAtomicTemporaryInfix)
        return std::nullopt;
    const std::string_view random = name.substr(infixAt + kAtomicTemporaryInfix.size());
    if (!std::all_of(random.begin(), random.end(), isRandomCharacter)) return std::nullopt;
    return name.substr(0, infixAt);
}

// Only regular files, as the writes made them: a link of such a name is left.
size_t removeOldTemporaries(const fs::path& folder, std::chrono::seconds minimumAge,
                            const std::function<bool(std::string_view target)>& ofTarget) {
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    size_t removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<std::string_view> target = targetOfTemporary(name);
        if (!target || !ofTarget(*target)) continue;
        if (!fs::is_regular_file(entry.symlink_status(error))) continue;
        const auto changed = entry.last_write_time(error);
        if (error || now - changed < minimumAge) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

}  // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes) {
    return writeFileAtomically(path, bytes, fileCalls());
}

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes,
                                const FileCalls& calls) {
    std::string temp =
        path + std::string(kAtomicTemporaryInfix) + std::string(kAtomicTemporaryRandomChars, 'X');
    int fd = calls.makeTemporary(temp.data());
    if (fd < 0) return failure("open", "a temporary file beside " + path, errno);
    ::fchmod(fd, 0644);
    const char* step = nullptr;
    if (!writeAll(calls, fd, bytes))
        step = "write";
    else if (calls.sync(fd) != 0)
        step = "sync";
    if (step) {
        WriteResult result = failure(step, temp, errno);
        calls.close(fd);
        calls.remove(temp.c_str());
        return result;
    }
    // Where a file system reports a deferred write error.
    if (calls.close(fd) != 0) {
        WriteResult result = failure("close", temp, errno);
        calls.remove(temp.c_str());
        return result;
    }
    std::optional<Renamed> renamed = renameIntoPlace(calls, temp, path);
    if (!renamed) {
        WriteResult result = failure("rename", temp + " over " + path, errno);
        calls.remove(temp.c_str());
        return result;
    }
    if (!syncFolder(calls, folderOf(path))) {
        WriteResult result = failure("folder sync", folderOf(path), errno);
        undoRename(calls, *renamed, temp, path);
        return result;
    }
    // The old content, swapped out; a failure here leaves a stale temporary, no wrong file.
    if (*renamed == Renamed::Exchanged) calls.remove(temp.c_str());
    return {true, {}};
}

size_t removeStaleTemporaries(const std::string& path, std::chrono::seconds minimumAge) {
    const fs::path target(path);
    const std::string name = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return removeOldTemporaries(folder, minimumAge,
                                [&](std::string_view of) { return of == name; });
}

size_t removeStaleTemporariesIn(const std::string& folder, std::chrono::seconds minimumAge) {
    if (folder.empty()) return 0;
    return removeOldTemporaries(folder, minimumAge, [](std::string_view) { return true; });
}

}  // namespace engine
