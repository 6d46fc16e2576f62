#pragma once
// The kinds of file that are no regular file, put where a game file belongs, for tests of what
// each reader makes of them: a FIFO would wait for a writer, a device may never end, a folder
// holds no content.
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace testing_support {

enum class SpecialKind { Fifo, Folder, Device };

struct SpecialCase {
    const char* name;
    SpecialKind kind;
    const char* said;  // what the log line calls it
};

inline void PrintTo(const SpecialCase& c, std::ostream* out) {
    *out << c.name;
}

inline constexpr SpecialCase kSpecialCases[] = {{"Fifo", SpecialKind::Fifo, "a FIFO"},
                                                {"Folder", SpecialKind::Folder, "a folder"},
                                                {"Device", SpecialKind::Device, "a device"}};

// Read as a file, it never ends.
inline constexpr const char* kEndlessDevice = "/dev/zero";

// `kind` at `path`; false when it could not be made.
inline bool makeSpecialFile(SpecialKind kind, const std::string& path) {
    std::error_code error;
    switch (kind) {
        case SpecialKind::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case SpecialKind::Folder:
            return std::filesystem::create_directory(path, error);
        case SpecialKind::Device:
            std::filesystem::create_symlink(kEndlessDevice, path, error);
            return !error;
    }
    return false;
}

}  // namespace testing_support
