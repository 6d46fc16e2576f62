/*
 * Opens and reads files only if they are regular ones, so that a FIFO or a device cannot stall the
 * caller. RegularFile::open() yields an object that holds either a descriptor or an error text;
 * read() and readAll() then take bytes from the current position on. readRegularFile() does the
 * whole path in one call and logs what fails.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr size_t kReadChunk = 64 * 1024;

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string notRegular(const std::string& path, mode_t mode) {
    return path + " is " + kindOf(mode) + ", not a regular file";
}

std::string systemError(const std::string& path) {
    return path + ": " + std::strerror(errno);
}

}  // namespace

bool isRegularFile(const std::string& path) {
    // stat() follows symbolic links, so a link to a regular file counts as one.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

RegularFile RegularFile::open(const std::string& path) {
    RegularFile file;
    // Looked at before opening, so that a device is never opened at all.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        file.error_ = systemError(path);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.error_ = notRegular(path, status.st_mode);
        return file;
    }
    // The path may name something else since the check above: O_NONBLOCK keeps the opening of a
    // FIFO from waiting for a writer, and O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.error_ = systemError(path);
        return file;
    }
    // Checked again on the descriptor itself, which can no longer be swapped for another file.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        file.error_ = notRegular(path, status.st_mode);
        ::close(fd);
        return file;
    }
    file.fd_ = fd;
    file.size_ = uint64_t(status.st_size);
    return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), error_(std::move(other.error_)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        error_ = std::move(other.error_);
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Fewer than `count` bytes means that the file ended, and an empty string that it had already
// ended; nullopt is a failure.
std::optional<std::string> RegularFile::read(size_t count) {
    if (fd_ < 0) return std::nullopt;
    std::string bytes(count, '\0');
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::read(fd_, bytes.data() + filled, count - filled);
        // A signal interrupted the call before any byte was read: try again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += size_t(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> RegularFile::readAll() {
    std::string bytes;
    // Only a hint: the loop reads to the end even if the file has grown or shrunk since. A file of
    // 150000 bytes comes as 65536, 65536 and 18928, then an empty chunk ends it.
    bytes.reserve(size_t(size_));
    for (;;) {
        std::optional<std::string> chunk = read(kReadChunk);
        if (!chunk) return std::nullopt;
        if (chunk->empty()) return bytes;
        bytes += *chunk;
    }
}

std::optional<std::string> readRegularFile(const std::string& path) {
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) {
        log("cannot read %s", file.error().c_str());
        return std::nullopt;
    }
    std::optional<std::string> bytes = file.readAll();
    if (!bytes) log("cannot read %s: %s", path.c_str(), std::strerror(errno));
    return bytes;
}

}  // namespace engine
