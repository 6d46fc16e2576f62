#pragma once
// Reading a file only when it is a regular one. A FIFO, a device or a folder in its place is
// refused at once: opening a FIFO for reading would wait for a writer that never comes.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// True for an existing regular file (a symlink is followed; a dangling one is false).
bool isRegularFile(const std::string& path);

// An open regular file, closed when it goes.
class RegularFile {
  public:
    // Opens `path` for reading if it is a regular file; otherwise the result is not open and
    // error() says why. Never blocks: the file is opened non-blocking and checked again once
    // open, so a FIFO swapped in between is refused too.
    static RegularFile open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    bool isOpen() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    // The size when it was opened.
    uint64_t size() const { return size_; }
    int fd() const { return fd_; }

    // Up to `count` bytes from where the last read ended; fewer at the end of the file, nothing
    // on a read error.
    std::optional<std::string> read(size_t count);
    // The rest of the file, or nothing on a read error.
    std::optional<std::string> readAll();

  private:
    RegularFile() = default;
    int fd_ = -1;
    uint64_t size_ = 0;
    std::string error_;
};

// The whole file, or nothing (with a log line saying why) when it is not a readable regular
// file.
std::optional<std::string> readRegularFile(const std::string& path);

}  // namespace engine
