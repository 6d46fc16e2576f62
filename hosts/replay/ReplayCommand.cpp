/*
 * Turns the command-line arguments into one replay run. Help and bad options return early;
 * otherwise the trace is opened, crash handling installed, and the status of runReplay() passed
 * on.
 */
#include "replay/ReplayCommand.h"

#include <fstream>
#include <iostream>

#include "replay/CrashExit.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"

int runReplayCommand(const std::vector<std::string>& args) {
    replay::OptionsResult parsed = replay::parseReplayOptions(args);
    if (parsed.help) {
        std::cout << replay::replayUsage();
        return replay::kExitOk;
    }
    if (!parsed.options) {
        std::cerr << "replay: " << parsed.error << '\n';
        return replay::kExitBadInput;
    }
    const replay::ReplayOptions& options = *parsed.options;
    std::ofstream traceFile;
    if (options.trace) {
        // Truncates an existing trace before runReplay() has looked at the script, so a bad script
        // still empties it.
        traceFile.open(*options.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "replay: cannot write the trace '" << *options.trace << "'\n";
            return replay::kExitFailed;
        }
    }
    replay::exitOnCrashes();
    replay::GameReplayApp app;
    return replay::runReplay(options, app, options.trace ? traceFile : std::cout, std::cerr);
}
