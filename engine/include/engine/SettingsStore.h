#pragma once
// Bool and float settings that survive a restart. Kept in memory; `flush` writes them all as
// one JSON object to <writable folder>settings.json, replacing the file atomically.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

inline constexpr const char* kSettingsFileName = "settings.json";
// A file that cannot be read back is renamed to this (replacing an older one) and kept for
// inspection, so that a bad file never silently turns into an empty one on the next flush.
inline constexpr const char* kSettingsCorruptSuffix = ".corrupt";

// A settings file larger than this is not read: it is treated as unreadable (set aside).
inline constexpr std::uintmax_t kSettingsMaxFileBytes = 1 << 20;

using SettingsValue = std::variant<bool, float>;

struct SettingsEntry {
    std::string key;
    SettingsValue value;
};

struct SettingsEvent {
    enum class Kind { SetBool, SetFloat, Flush };
    Kind kind;
    std::string key;      // empty for Flush
    SettingsValue value;  // the value set; unused for Flush
    bool flushOk = true;  // for Flush: whether the file was written
};

using SettingsObserver = std::function<void(const SettingsEvent&)>;

class SettingsStore {
  public:
    // The process-wide store, in FileUtils' writable folder.
    static SettingsStore& instance();

    // A store in FileUtils' writable folder as it is when the store first loads.
    SettingsStore() = default;
    // A store in the given folder (tests, tools).
    explicit SettingsStore(std::string folder);

    // Reads the file now. Otherwise the first get, set, flush or listing does it. A missing
    // file gives an empty store; one that does not parse, holds anything but bools and numbers
    // or is larger than kSettingsMaxFileBytes is set aside (see kSettingsCorruptSuffix), logged
    // once, and the store starts empty. Temporary files that a killed flush left beside the
    // file are removed.
    void load();
    // Forgets everything in memory; the next use reads the file again, as after a restart.
    // The observer stays.
    void reset();

    // A key holds one type; asking for the other type gives the default.
    bool getBool(const std::string& key, bool defaultValue);
    void setBool(const std::string& key, bool value);
    float getFloat(const std::string& key, float defaultValue);
    void setFloat(const std::string& key, float value);

    // Writes every entry. Returns false (and logs) when the file could not be replaced, in which
    // case the previous file is left whole.
    bool flush();

    // Every entry in key order.
    std::vector<SettingsEntry> entries();

    // Told of every set and flush, after it happened.
    void setObserver(SettingsObserver observer) { observer_ = std::move(observer); }

    // Where the file is (or will be) kept.
    std::string filePath() const;

  private:
    void ensureLoaded();
    void notify(const SettingsEvent& event);

    std::optional<std::string> folder_;  // unset: FileUtils' writable folder
    std::optional<std::string> loadedFrom_;
    std::map<std::string, SettingsValue> values_;
    SettingsObserver observer_;
};

}  // namespace engine
