#pragma once
// Whole-file replacement that never leaves a half-written file behind: the bytes go to a
// temporary file beside the target, which is synced, renamed over the target, and the folder
// synced. On any failure the old file stays as it was and the temporary file is removed.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // why it failed, for the log
};

struct FileCalls;

[[nodiscard]] WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);
// The same through `calls`: a write done on another thread keeps the table in use when it was
// asked for.
[[nodiscard]] WriteResult writeFileAtomically(const std::string& path, std::string_view bytes,
                                              const FileCalls& calls);

// A temporary file is named `path` + this infix + random characters.
inline constexpr std::string_view kAtomicTemporaryInfix = ".tmp-";
inline constexpr size_t kAtomicTemporaryRandomChars = 6;
// How much longer a temporary file's name is than its target's.
inline constexpr size_t kAtomicTemporaryExtraLength =
    kAtomicTemporaryInfix.size() + kAtomicTemporaryRandomChars;

// A temporary file this old belongs to no write still going: writes take milliseconds.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};

// Removes the temporary files beside `path` that writes killed before their end left behind,
// those last changed at least `minimumAge` ago (a younger one may be another process's write in
// progress). Returns how many went.
size_t removeStaleTemporaries(const std::string& path, std::chrono::seconds minimumAge);
// The same for the temporary files of every target in `folder`. Nothing goes when `folder` is
// empty.
size_t removeStaleTemporariesIn(const std::string& folder, std::chrono::seconds minimumAge);

}  // namespace engine
