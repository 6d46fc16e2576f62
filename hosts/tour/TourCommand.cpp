#include "tour/TourCommand.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/AtomicFile.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"
#include "tour/ContactSheet.h"
#include "tour/TourWalk.h"

namespace fs = std::filesystem;

namespace tour {
namespace {

const char* const kUsage =
    "usage: santa-salon tour [--out DIR] [--assets DIR]\n"
    "  --out DIR     where the shots, trace and contact sheet go (default build/tour)\n"
    "  --assets DIR  the art folder (default build/assets)\n";

struct TourOptions {
    std::string out = kDefaultOut;
    std::string assets = kDefaultAssets;
    bool help = false;
};

// The options, or the message of what is wrong with them.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, TourOptions& to) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            to.help = true;
            continue;
        }
        if (arg != "--out" && arg != "--assets") return "unknown option '" + arg + "'";
        if (i + 1 == args.size()) return arg + " needs a folder";
        (arg == "--out" ? to.out : to.assets) = args[++i];
    }
    return std::nullopt;
}

std::string inFolder(const std::string& folder, const std::string& file) {
    return (fs::path(folder) / file).string();
}

bool makeFolder(const std::string& folder, std::ostream& errors) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return true;
    errors << "tour: cannot make the folder '" << folder << "'"
           << (error ? ": " + error.message() : std::string()) << '\n';
    return false;
}

}  // namespace

int runTourCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    TourOptions options;
    if (std::optional<std::string> wrong = parseOptions(args, options)) {
        errors << "tour: " << *wrong << '\n' << kUsage;
        return replay::kExitBadInput;
    }
    if (options.help) {
        out << kUsage;
        return replay::kExitOk;
    }
    // Without art every picture would be the missing-texture placeholder: say so instead.
    std::error_code ignored;
    if (!fs::is_directory(options.assets, ignored)) {
        errors << "tour: no art folder '" << options.assets
               << "' (santa-salon assets make DIR writes the placeholder pack)\n";
        return replay::kExitBadInput;
    }
    if (!makeFolder(options.out, errors)) return replay::kExitFailed;

    const std::vector<TourStop>& walk = tourWalk();
    replay::ReplayOptions replayOptions;
    replayOptions.script = inFolder(options.out, kScriptFile);
    replayOptions.assets = options.assets;
    replayOptions.shots = options.out;
    replayOptions.trace = inFolder(options.out, kTraceFile);
    // The script is kept beside the shots so that the walk can be replayed by hand.
    engine::WriteResult script =
        engine::writeFileAtomically(replayOptions.script, tourScript(walk));
    if (!script.ok) {
        errors << "tour: cannot write '" << replayOptions.script << "': " << script.error << '\n';
        return replay::kExitFailed;
    }
    std::ofstream trace(*replayOptions.trace, std::ios::binary | std::ios::trunc);
    if (!trace) {
        errors << "tour: cannot write the trace '" << *replayOptions.trace << "'\n";
        return replay::kExitFailed;
    }
    replay::GameReplayApp app;
    if (int status = replay::runReplay(replayOptions, app, trace, errors);
        status != replay::kExitOk) {
        errors << "tour: the replay stopped (status " << status << "); its trace is in '"
               << *replayOptions.trace << "'\n";
        return status;
    }
    trace.close();

    std::vector<SheetShot> shots;
    for (size_t i = 0; i < walk.size(); ++i)
        shots.push_back({inFolder(options.out, shotName(i, walk[i]) + ".png"), walk[i].caption});
    SheetResult sheet = composeContactSheet(shots);
    if (!sheet.ok) {
        errors << "tour: " << sheet.error << '\n';
        return replay::kExitFailed;
    }
    const std::string sheetPath = inFolder(options.out, kSheetFile);
    engine::WriteResult saved = engine::savePng(sheet.image, sheetPath, false);
    if (!saved.ok) {
        errors << "tour: cannot write '" << sheetPath << "': " << saved.error << '\n';
        return replay::kExitFailed;
    }

    for (const SheetShot& shot : shots)
        out << shot.caption << ": " << shot.path << '\n';
    out << "trace: " << *replayOptions.trace << '\n';
    out << "script: " << replayOptions.script << '\n';
    out << "contact sheet: " << sheetPath << '\n';
    return replay::kExitOk;
}

}  // namespace tour
