#pragma once
// Whole-file replacement that never leaves a half-written file behind: the bytes go to a
// temporary file beside the target, which is synced, renamed over the target, and the folder
// synced. On any failure the old file stays as it was and the temporary file is removed.
#include <string>
#include <string_view>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // why it failed, for the log
};

[[nodiscard]] WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine
