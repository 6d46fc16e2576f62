/*
 * Takes the tour from its arguments to a finished sheet. The walk becomes a script in the out
 * folder, the replay runner plays it with that folder as the place for shots, and the pictures are
 * then found again by name and composed. The order matters: the script must exist before the
 * replay reads it, and the shots before the sheet loads them. A step that fails ends the run with
 * a message and a status, and files already written stay.
 */
#include "tour/TourCommand.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "cli/CommandLine.h"
#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "replay/ArtFolder.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"
#include "replay/ScreenShot.h"
#include "tour/ContactSheet.h"
#include "tour/TourWalk.h"

namespace fs = std::filesystem;

namespace tour {
namespace {

struct TourOptions {
    std::string out = kDefaultOut;
    std::string assets = replay::defaultArtFolder();
};

const cli::Verb& tourVerb() {
    static const cli::Verb verb{"tour", "", "",
                                "Takes a shot of every screen, headless, and a contact sheet."};
    return verb;
}

// The defaults in the table come from a default TourOptions, so they follow the struct when it
// changes. Both objects are static, which keeps the returned reference valid.
const std::vector<cli::Option<TourOptions>>& tourOptionTable() {
    static const TourOptions defaults;
    static const std::vector<cli::Option<TourOptions>> table{
        {"--out", "DIR", "where the shots, trace and contact sheet go", defaults.out, false,
         cli::into(&TourOptions::out)},
        {"--assets", "DIR", "the art folder", defaults.assets, false,
         cli::into(&TourOptions::assets)},
    };
    return table;
}

std::string inFolder(const std::string& folder, const std::string& file) {
    return (fs::path(folder) / file).string();
}

bool makeFolder(const std::string& folder, std::ostream& errors) {
    std::error_code error;
    // The result is ignored because it is false for a folder that already exists; what counts is
    // that there is no error and that the path is a folder afterwards.
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return true;
    // is_directory can say no without setting an error, and then the message ends after the path.
    errors << "tour: cannot make the folder '" << folder << "'"
           << (error ? ": " + error.message() : std::string()) << '\n';
    return false;
}

}  // namespace

std::string tourUsage() {
    return cli::usage(tourVerb(), cli::textsOf(tourOptionTable()));
}

std::string tourSynopsis(const std::string& lead) {
    return cli::synopsis(tourVerb(), cli::textsOf(tourOptionTable()), lead);
}

int runTourCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    cli::Parsed<TourOptions> parsed =
        cli::parseArguments<TourOptions>(tourVerb(), tourOptionTable(), args, {});
    if (parsed.help) {
        out << tourUsage();
        return replay::kExitOk;
    }
    if (!parsed.options) {
        errors << "tour: " << parsed.error << '\n';
        return replay::kExitBadInput;
    }
    // Once, at start, as every host does with the paths it is given.
    TourOptions& options = *parsed.options;
    options.out = engine::absolutePath(options.out);
    options.assets = engine::absolutePath(options.assets);
    // Checked before the out folder is made, so that nothing is left of a refused tour.
    if (std::optional<std::string> problem = replay::artFolderProblem(options.assets)) {
        errors << "tour: " << *problem << '\n';
        return replay::kExitBadInput;
    }
    if (!makeFolder(options.out, errors)) return replay::kExitFailed;

    // The same walk gives the script and, later, the names and captions of the shots, so the two
    // stay in step.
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
    // Binary mode keeps line ends as a bare line feed on Windows too, and trunc drops the trace of
    // an earlier tour in the same folder.
    std::ofstream trace(*replayOptions.trace, std::ios::binary | std::ios::trunc);
    if (!trace) {
        errors << "tour: cannot write the trace '" << *replayOptions.trace << "'\n";
        return replay::kExitFailed;
    }
    replay::GameReplayApp app;
    // The replay's status is returned unchanged. The trace is flushed line by line, so it can be
    // read up to the point where the run stopped.
    if (int status = replay::runReplay(replayOptions, app, trace, errors);
        status != replay::kExitOk) {
        errors << "tour: the replay stopped (status " << status << "); its trace is in '"
               << *replayOptions.trace << "'\n";
        return status;
    }
    trace.close();

    std::vector<SheetShot> shots;
    // The index and the stop must give the name under which the replay saved the picture; with any
    // other name the sheet would fail on a file it cannot read.
    for (size_t i = 0; i < walk.size(); ++i)
        shots.push_back(
            {inFolder(options.out, shotName(i, walk[i]) + std::string(replay::kShotExtension)),
             walk[i].caption});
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

    // Apart from the help, nothing goes to `out` before this point, so a listing there means that
    // the replay succeeded and the sheet was saved.
    for (const SheetShot& shot : shots)
        out << shot.caption << ": " << shot.path << '\n';
    out << "trace: " << *replayOptions.trace << '\n';
    out << "script: " << replayOptions.script << '\n';
    out << "contact sheet: " << sheetPath << '\n';
    return replay::kExitOk;
}

}  // namespace tour
