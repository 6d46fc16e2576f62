/*
 * Holds the play options in one table, from which parsing, usage and synopsis all draw, so the
 * help cannot list other options than the parser takes. Parsing stores values through the table's
 * setters and then makes the folder and output paths absolute. The default data folder is worked
 * out separately, from whatever environment reader the caller passes.
 */
#include "desktop/PlayOptions.h"

#include <charconv>

#include "engine/FileUtils.h"
#include "replay/ReplayOptions.h"

namespace desktop {
namespace {

constexpr const char* kAppFolder = "santa-salon";
constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";
constexpr const char* kDataUnderHome = "/.local/share/";

// The whole text must be a number: from_chars skips no leading space, the end check refuses "12x",
// and an overflow sets `ec`. So "60" passes, while "0", "-5" and "" fail. `out` may have changed
// even on failure, as "12x" leaves 12 in it.
bool parseFrameCount(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1;
}

// A relative XDG_DATA_HOME is invalid and left out, as freedesktop.org says.
bool usable(const char* dir) {
    // An empty value fails too, as its first character is the terminator.
    return dir && dir[0] == '/';
}

using Option = cli::Option<PlayOptions>;

const cli::Verb& playVerb() {
    static const cli::Verb verb{"play", "", "", "Opens the game in a window."};
    return verb;
}

const std::vector<Option>& playOptionTable() {
    // Help texts take their defaults from here, so a changed default in PlayOptions shows up in
    // the help as well. It must stand before the table, which reads it while being built.
    static const PlayOptions defaults;
    static const std::vector<Option> table{
        {"--assets", "DIR", "the art folder", defaults.assets, false,
         cli::into(&PlayOptions::assets)},
        {"--data", "DIR", "the writable folder for the settings and snapshot",
         std::string("$") + kDataHomeVariable + "/" + kAppFolder + ", else ~" + kDataUnderHome +
             kAppFolder,
         false, cli::into(&PlayOptions::data)},
        {"--size", "WxH", "the window in screen coordinates",
         replay::surfaceSizeText(defaults.width, defaults.height), false,
         [](PlayOptions& o, const std::string& v) -> cli::Problem {
             if (replay::parseSurfaceSize(v, o.width, o.height)) return std::nullopt;
             return replay::surfaceSizeError("--size", v);
         }},
        {"--script", "FILE", "play a replay script through the window", "", false,
         cli::into(&PlayOptions::script)},
        {"--frames", "N", "quit after N frames", "", false,
         [](PlayOptions& o, const std::string& v) -> cli::Problem {
             // Parsed into a local, so a refused value leaves `o.frames` unset.
             long frames = 0;
             if (!parseFrameCount(v, frames))
                 return "--frames takes a whole number of at least 1, got '" + v + "'";
             o.frames = frames;
             return std::nullopt;
         }},
        {"--record", "FILE", "write what is played as a replay script, to replay headless", "",
         false, cli::into(&PlayOptions::record)},
        {"--shots", "DIR", "where a script's `shot NAME` writes NAME.png", "the current folder",
         false, cli::into(&PlayOptions::shots)},
        {"--audio-out", "FILE", "also write what the game played as a WAV file, 1/60 s per frame",
         "", false, cli::into(&PlayOptions::audioOut)},
    };
    return table;
}

// Once, at start: the core and every writer then see the same files, whatever the working
// folder is when they look.
void makePathsAbsolute(PlayOptions& o) {
    o.assets = engine::absolutePath(o.assets);
    // An unset option stays unset, since that is what tells the host to use its default or to
    // write no file.
    if (o.data) o.data = engine::absolutePath(*o.data);
    o.shots = engine::absolutePath(o.shots);
    if (o.record) o.record = engine::absolutePath(*o.record);
    if (o.audioOut) o.audioOut = engine::absolutePath(*o.audioOut);
}

}  // namespace

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args) {
    PlayOptionsResult parsed =
        cli::parseArguments<PlayOptions>(playVerb(), playOptionTable(), args, {});
    // After a help request or an error there may be no options to adjust.
    if (parsed.options) makePathsAbsolute(*parsed.options);
    return parsed;
}

std::string playUsage() {
    return cli::usage(playVerb(), cli::textsOf(playOptionTable()));
}

std::string playSynopsis(const std::string& lead) {
    return cli::synopsis(playVerb(), cli::textsOf(playOptionTable()), lead);
}

std::string defaultDataFolder(const EnvReader& env) {
    // An unset, empty or relative value falls through to HOME. With XDG_DATA_HOME=/data the result
    // is /data/santa-salon; with it unset and HOME=/home/me, /home/me/.local/share/santa-salon.
    if (const char* xdg = env(kDataHomeVariable); usable(xdg))
        return std::string(xdg) + "/" + kAppFolder;
    if (const char* home = env("HOME"); usable(home))
        return std::string(home) + kDataUnderHome + kAppFolder;
    return {};
}

}  // namespace desktop
