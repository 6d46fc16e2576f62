#include "replay/FreshFolder.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"

namespace replay {
namespace {

constexpr const char* kPrefix = "santa-replay";

// What a signal handler finds of the live folder: no allocation, no locks.
enum : int { kNone, kRemove, kKeep };
char gPath[PATH_MAX];
volatile std::sig_atomic_t gState = kNone;

void say(const char* text) {
    [[maybe_unused]] auto written = write(STDERR_FILENO, text, strlen(text));
}

// The layout of one entry as getdents64 returns it.
struct DirectoryEntry {
    ino64_t inode;
    off64_t next;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Only system calls: the handler may have interrupted malloc or a stream.
void removeFilesThenFolder(const char* path) {
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        alignas(DirectoryEntry) char buffer[4096];
        long got;
        while ((got = syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
                if (strcmp(entry->name, ".") != 0 && strcmp(entry->name, "..") != 0)
                    unlinkat(folder, entry->name, 0);
                at += entry->length;
            }
        }
        close(folder);
    }
    rmdir(path);
}

}  // namespace

std::unique_ptr<FreshFolder> FreshFolder::make(bool keep) {
    // Absolute under a relative $TMPDIR too, as every folder a host hands the core.
    std::string pattern = engine::absolutePath(engine::freshFolderPattern(kPrefix));
    if (pattern.size() >= sizeof gPath || !mkdtemp(pattern.data())) return nullptr;
    return std::unique_ptr<FreshFolder>(new FreshFolder(pattern, keep));
}

FreshFolder::FreshFolder(std::string path, bool keep) : path_(std::move(path)), keep_(keep) {
    std::memcpy(gPath, path_.c_str(), path_.size() + 1);
    gState = keep_ ? kKeep : kRemove;
}

FreshFolder::~FreshFolder() {
    gState = kNone;
    if (keep_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void settleFreshFolderInSignal() {
    const int state = gState;
    gState = kNone;
    if (state == kRemove) removeFilesThenFolder(gPath);
    if (state == kKeep) {
        say(kKeptFolderMessage);
        say(gPath);
        say("\n");
    }
}

}  // namespace replay
