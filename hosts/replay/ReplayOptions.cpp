#include "replay/ReplayOptions.h"

#include <charconv>

namespace replay {
namespace {

bool parseSide(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1 &&
           out <= kLargestSurface;
}

}  // namespace

bool parseSurfaceSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseSide(text.substr(0, x), width) && parseSide(text.substr(x + 1), height);
}

std::string surfaceSizeError(const std::string& option, const std::string& value) {
    return option + " takes WxH (1 to " + std::to_string(kLargestSurface) + " each), got '" +
           value + "'";
}

OptionsResult parseReplayOptions(const std::vector<std::string>& args) {
    ReplayOptions options;
    bool haveScript = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            if (haveScript) return {std::nullopt, "more than one script: '" + arg + "'"};
            options.script = arg;
            haveScript = true;
            continue;
        }
        if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
        const std::string& value = args[++i];
        if (arg == "--assets") {
            options.assets = value;
        } else if (arg == "--data") {
            options.data = value;
        } else if (arg == "--shots") {
            options.shots = value;
        } else if (arg == "--trace") {
            options.trace = value;
        } else if (arg == "--surface") {
            if (!parseSurfaceSize(value, options.surfaceWidth, options.surfaceHeight))
                return {std::nullopt, surfaceSizeError(arg, value)};
        } else if (arg == "--without") {
            options.without.insert(value);
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    if (!haveScript) return {std::nullopt, "no script given"};
    return {options, {}};
}

}  // namespace replay
