#include "ReplayCommand.h"

#include <unistd.h>
#include <csignal>
#include <fstream>
#include <iostream>

#include "GameReplayApp.h"
#include "ReplayRunner.h"

namespace {

// A crash ends the run with status 1 rather than a signal. Sanitizer builds keep their own
// handlers, which say more.
#if !defined(__SANITIZE_ADDRESS__)
void exitOnCrash(int) {
    constexpr char kMessage[] = "replay: crashed\n";
    [[maybe_unused]] auto written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(replay::kExitFailed);
}
#endif

void installCrashHandlers() {
#if !defined(__SANITIZE_ADDRESS__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, exitOnCrash);
#endif
}

}  // namespace

int runReplayCommand(const std::vector<std::string>& args) {
    replay::OptionsResult parsed = replay::parseReplayOptions(args);
    if (!parsed.options) {
        std::cerr << "replay: " << parsed.error << '\n';
        return replay::kExitBadInput;
    }
    const replay::ReplayOptions& options = *parsed.options;
    std::ofstream traceFile;
    if (options.trace) {
        traceFile.open(*options.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "replay: cannot write the trace '" << *options.trace << "'\n";
            return replay::kExitFailed;
        }
    }
    installCrashHandlers();
    replay::GameReplayApp app;
    return replay::runReplay(options, app, options.trace ? traceFile : std::cout, std::cerr);
}
