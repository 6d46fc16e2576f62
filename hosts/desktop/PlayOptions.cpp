#include "desktop/PlayOptions.h"

#include <charconv>

#include "replay/ReplayOptions.h"

namespace desktop {
namespace {

constexpr const char* kAppFolder = "santa-salon";

bool parseFrameCount(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1;
}

// A relative XDG_DATA_HOME is invalid and left out, as freedesktop.org says.
bool usable(const char* dir) {
    return dir && dir[0] == '/';
}

}  // namespace

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args) {
    PlayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) return {std::nullopt, "unexpected argument '" + arg + "'"};
        if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
        const std::string& value = args[++i];
        if (arg == "--assets") {
            options.assets = value;
        } else if (arg == "--data") {
            options.data = value;
        } else if (arg == "--shots") {
            options.shots = value;
        } else if (arg == "--size") {
            if (!replay::parseSurfaceSize(value, options.width, options.height))
                return {std::nullopt, replay::surfaceSizeError(arg, value)};
        } else if (arg == "--script") {
            options.script = value;
        } else if (arg == "--frames") {
            long frames = 0;
            if (!parseFrameCount(value, frames))
                return {std::nullopt,
                        "--frames takes a whole number of at least 1, got '" + value + "'"};
            options.frames = frames;
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    return {options, {}};
}

std::string defaultDataFolder(const EnvReader& env) {
    if (const char* xdg = env("XDG_DATA_HOME"); usable(xdg))
        return std::string(xdg) + "/" + kAppFolder;
    if (const char* home = env("HOME"); usable(home))
        return std::string(home) + "/.local/share/" + kAppFolder;
    return {};
}

}  // namespace desktop
