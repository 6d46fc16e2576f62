// The settings file: whatever lies in settings.json, the store opens, answers, takes new
// values, flushes, and a store opened afterwards reads back exactly what it held.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzExpect.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, emptied before each input and removed at exit.
struct RunFolder {
    RunFolder() {
        std::string pattern = engine::freshFolderPattern("settings-fuzz");
        // mkdtemp() writes the name it chose over the pattern's own characters, so afterwards the
        // pattern is the real folder's name.
        if (!::mkdtemp(pattern.data())) std::abort();
        path = engine::withTrailingSeparator(pattern);
    }
    ~RunFolder() { fs::remove_all(path); }
    std::string path;
};

const std::string& folder() {
    static const RunFolder made;
    return made.path;
}

// Removes only what is inside, because the path from folder() must stay valid for the next input.
void emptyFolder() {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder()))
        fs::remove_all(entry.path());
}

bool sameValue(const engine::SettingsValue& a, const engine::SettingsValue& b) {
    // Both values must hold the same type before the std::get calls below, which would throw on a
    // mismatch.
    if (a.index() != b.index()) return false;
    if (const bool* flag = std::get_if<bool>(&a)) return *flag == std::get<bool>(b);
    const float x = std::get<float>(a), y = std::get<float>(b);
    // Bits are compared, so 0 and -0 differ although == calls them equal. Any two NaNs count as
    // the same, whatever their bits.
    return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
}

// Entries are compared position by position, so the two stores must also agree on their order.
bool sameEntries(const std::vector<engine::SettingsEntry>& a,
                 const std::vector<engine::SettingsEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || !sameValue(a[i].value, b[i].value)) return false;
    return true;
}

// Durability is not what this target checks: a sync per input would make it a disk benchmark.
engine::FileCalls withoutSyncs() {
    // Starts from the real calls and replaces just the two syncs, which report success with 0; the
    // other calls stay the system's.
    engine::FileCalls calls = engine::systemFileCalls();
    calls.sync = [](int) { return 0; };
    calls.syncFolder = [](int) { return 0; };
    return calls;
}

constexpr const char* kFlagKey = "fuzz-flag";
constexpr const char* kLevelKey = "fuzz-level";
// A quarter is exact in binary, so no rounding can blur the comparison after reopening.
constexpr float kLevel = 0.25f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    // Static, so the calls are swapped at the first input and stay swapped for the rest of the
    // run.
    static const engine::ScopedFileCalls fast(withoutSyncs());
    emptyFolder();
    const std::string file = folder() + engine::kSettingsFileName;
    // The stream is a temporary: it closes at the end of this statement, so the bytes are in the
    // file before the store opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    engine::SettingsStore store(folder());
    store.load();
    for (const engine::SettingsEntry& entry : store.entries()) {
        if (const bool* flag = std::get_if<bool>(&entry.value)) {
            // The default is the opposite of the stored flag, so an answer that merely fell back
            // to the default would be noticed.
            fuzz::expect(store.getBool(entry.key, !*flag) == *flag, "a bool key answers its value");
        } else {
            fuzz::expect(sameValue(store.getFloat(entry.key, 0), entry.value),
                         "a float key answers its value");
            fuzz::expect(store.getBool(entry.key, true),
                         "a float key asked for a bool answers the default");
        }
    }
    // The input may already hold these keys, even with the other type, so this covers replacing
    // values as well as adding them.
    store.setBool(kFlagKey, true);
    store.setFloat(kLevelKey, kLevel);
    fuzz::expect(store.flush(), "a flush into a writable folder succeeds");

    // There is no load() call here: asking for the entries has to be enough to get the file's
    // contents.
    engine::SettingsStore reopened(folder());
    fuzz::expect(sameEntries(reopened.entries(), store.entries()),
                 "a reopened store reads back exactly what was flushed");
    fuzz::expect(reopened.getBool(kFlagKey, false), "the flag set is read back");
    return 0;
}
