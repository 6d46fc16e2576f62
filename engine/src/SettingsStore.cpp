/*
 * Keeps named bools and floats in memory and saves them as one JSON object. The getters, setters,
 * entries() and flush() first call ensureLoaded(), which reads the file of the folder in use;
 * setters change only the map, and flush() writes all of it. A file that cannot be used is moved
 * aside by setAside() and the store starts empty. Changes and flushes are reported to observer_.
 */
#include "engine/SettingsStore.h"

#include <jansson.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {
namespace {

// JSON has no infinities or NaN, so those floats are kept as these strings.
struct NonFiniteName {
    const char* name;
    float value;
};
const NonFiniteName kNonFiniteNames[] = {
    {"inf", std::numeric_limits<float>::infinity()},
    {"-inf", -std::numeric_limits<float>::infinity()},
    {"nan", std::numeric_limits<float>::quiet_NaN()},
};

// A float widens to a double exactly and 17 significant digits give that double back exactly,
// so the float read back is the one stored.
constexpr size_t kRealDigits = 17;

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// Only for values that are not finite: any other positive number would come out as "inf".
const char* nonFiniteName(float value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

// The match is exact: "Inf" or any other text gives nullopt, and the file that holds it is
// refused.
std::optional<float> nonFiniteValue(const char* name) {
    for (const auto& entry : kNonFiniteNames)
        if (std::strcmp(entry.name, name) == 0) return entry.value;
    return std::nullopt;
}

std::optional<SettingsValue> valueFromJson(const json_t* json) {
    if (json_is_boolean(json)) return SettingsValue(json_is_true(json));
    // Integers count too, so a hand-written 1 is read as the float 1.0; only true and false become
    // bools.
    if (json_is_number(json)) {
        double number = json_number_value(json);
        // Checked while still a double, as the cast could not hold it: 1e39 is refused.
        if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return SettingsValue(static_cast<float>(number));
    }
    if (json_is_string(json)) {
        if (auto value = nonFiniteValue(json_string_value(json))) return SettingsValue(*value);
    }
    return std::nullopt;
}

json_t* valueToJson(const SettingsValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return json_boolean(*flag);
    float number = std::get<float>(value);
    if (!std::isfinite(number)) return json_string(nonFiniteName(number));
    // 0.1f is written as 0.10000000149011612, which reads back as the same float.
    return json_real(static_cast<double>(number));
}

// The entries of a settings file, or why it cannot be used.
struct Parsed {
    std::map<std::string, SettingsValue> values;
    std::string error;
};

// All or nothing: one unusable entry refuses the whole file, and `error` is empty only on success.
Parsed parse(const std::string& bytes) {
    json_error_t jsonError;
    JsonPtr root(json_loadb(bytes.data(), bytes.size(), 0, &jsonError));
    if (!root) return {{}, std::string("not JSON: ") + jsonError.text};
    if (!json_is_object(root.get())) return {{}, "not a JSON object"};
    Parsed parsed;
    const char* key;
    json_t* json;
    json_object_foreach(root.get(), key, json) {
        auto value = valueFromJson(json);
        if (!value)
            return {{}, std::string("key \"") + key + "\" holds neither a bool nor a float"};
        parsed.values.emplace(key, *value);
    }
    return parsed;
}

// Moved and not deleted, because the next flush() writes to `path` and would replace the old
// content. A failed move is only logged.
void setAside(const std::string& path, const std::string& why) {
    std::string corrupt = path + kSettingsCorruptSuffix;
    if (std::rename(path.c_str(), corrupt.c_str()) == 0)
        log("settings: %s is unreadable (%s); moved to %s, starting empty", path.c_str(),
            why.c_str(), corrupt.c_str());
    else
        log("settings: %s is unreadable (%s) and cannot be moved to %s (%s); starting empty",
            path.c_str(), why.c_str(), corrupt.c_str(), std::strerror(errno));
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

// A store made this way keeps its folder; without one, filePath() asks FileUtils each time.
SettingsStore::SettingsStore(std::string folder)
    : folder_(withTrailingSeparator(std::move(folder))) {}

std::string SettingsStore::filePath() const {
    std::string folder = folder_ ? *folder_ : FileUtils::instance().writablePath();
    // An empty path stands for no folder, which load() and flush() both check.
    if (folder.empty()) return {};
    return folder + kSettingsFileName;
}

void SettingsStore::load() {
    std::string path = filePath();
    // Set before anything can fail, so that a missing or refused file is not tried again at each
    // access. With no folder it holds an empty path, which differs once a folder is set.
    loadedFrom_ = path;
    // Entries not yet flushed are dropped here as well, when a change of folder leads to a new
    // load.
    values_.clear();
    if (path.empty()) return;  // no folder yet: memory only, flush reports the failure
    if (size_t removed = removeStaleTemporaries(path, kStaleTemporaryAge))
        log("settings: removed %zu temporary file(s) of unfinished saves beside %s", removed,
            path.c_str());
    std::error_code error;
    // No file is the normal first run. If even that cannot be told, go on: open() fails with a
    // reason to log.
    if (!std::filesystem::exists(path, error) && !error) return;
    // A FIFO, a device or a folder in its place is refused at once, never opened for reading.
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) {
        setAside(path, file.error());
        return;
    }
    // Checked before reading: the whole file would be read and kept in memory.
    if (file.size() > kSettingsMaxFileBytes) {
        setAside(path, "larger than " + std::to_string(kSettingsMaxFileBytes) + " bytes");
        return;
    }
    std::optional<std::string> bytes = file.readAll();
    if (!bytes) {
        setAside(path, "cannot be read");
        return;
    }
    Parsed parsed = parse(*bytes);
    if (!parsed.error.empty()) {
        setAside(path, parsed.error);
        return;
    }
    values_ = std::move(parsed.values);
}

void SettingsStore::reset() {
    // The next access loads the file again; what was not flushed is lost.
    loadedFrom_.reset();
    values_.clear();
}

// Loads on first use, and again if the folder changed since (as when the host sets the
// writable folder after an early use): the file of the folder in use is the truth.
void SettingsStore::ensureLoaded() {
    if (!loadedFrom_ || *loadedFrom_ != filePath()) load();
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const bool* value = std::get_if<bool>(&found->second);
    // A key that holds a float gives the default here, not a converted value; getFloat() does the
    // same with a bool.
    return value ? *value : defaultValue;
}

float SettingsStore::getFloat(const std::string& key, float defaultValue) {
    ensureLoaded();
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    ensureLoaded();
    // Replaces whatever the key held, even a value of the other type.
    values_[key] = value;
    // Told after the change, and also when the value is the same as before.
    notify({SettingsEvent::Kind::SetBool, key, value});
}

void SettingsStore::setFloat(const std::string& key, float value) {
    ensureLoaded();
    values_[key] = value;
    notify({SettingsEvent::Kind::SetFloat, key, value});
}

bool SettingsStore::flush() {
    // Without this, a flush before any other access would write an empty object over the saved
    // settings.
    ensureLoaded();
    std::string path = filePath();
    bool ok = false;
    if (path.empty()) {
        log("settings: no writable folder is set; nothing was saved");
    } else {
        JsonPtr root(json_object());
        // json_object_set_new() takes over the new value even when it fails, so nothing is
        // released here. A key it refuses is left out and the rest are still saved.
        for (const auto& [key, value] : values_)
            if (json_object_set_new(root.get(), key.c_str(), valueToJson(value)) != 0)
                log("settings: key \"%s\" is not UTF-8 and is not saved", key.c_str());
        // The text is allocated by jansson, hence the deleter of its own.
        std::unique_ptr<char, decltype(&std::free)> text(
            json_dumps(root.get(),
                       JSON_INDENT(2) | JSON_SORT_KEYS | JSON_REAL_PRECISION(kRealDigits)),
            &std::free);
        if (!text) {
            log("settings: cannot encode the settings as JSON");
        } else {
            std::string bytes = std::string(text.get()) + "\n";
            WriteResult written = writeFileAtomically(path, bytes);
            ok = written.ok;
            if (!ok) log("settings: cannot save %s: %s", path.c_str(), written.error.c_str());
        }
    }
    // Sent on failure too, with `ok` telling which; the key is empty, as no single entry is meant.
    notify({SettingsEvent::Kind::Flush, {}, false, ok});
    return ok;
}

std::vector<SettingsEntry> SettingsStore::entries() {
    ensureLoaded();
    std::vector<SettingsEntry> list;
    list.reserve(values_.size());
    for (const auto& [key, value] : values_)
        list.push_back({key, value});
    // A copy in key order, which later changes to the store do not touch.
    return list;
}

void SettingsStore::notify(const SettingsEvent& event) {
    if (observer_) observer_(event);
}

}  // namespace engine
