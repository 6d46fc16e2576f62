// The one command: plays, replays and tours the game, and makes or checks its art pack.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "AssetsCommand.h"
#if SANTA_DESKTOP
#include "desktop/PlayCommand.h"
#include "desktop/PlayOptions.h"
#endif
#include "monkey/MonkeyCommand.h"
#include "replay/CrashExit.h"
#include "replay/ReplayCommand.h"
#include "replay/ReplayOptions.h"
#include "tour/TourCommand.h"

namespace {

// Where each verb's line starts in the overview.
constexpr const char* kVerbIndent = "  ";

// Each command but `assets` supplies its own synopsis, begun with the indent passed to it, so its
// options are described beside its own code. The assets lines are written out here and must be
// kept in step by hand.
void printHelp() {
    std::cout << "usage: santa-salon <verb> [options]   (santa-salon <verb> --help: its options)\n"
              << "verbs:\n"
#if SANTA_DESKTOP
              << desktop::playSynopsis(kVerbIndent) << "      the game in a window\n"
#endif
              << replay::replaySynopsis(kVerbIndent)
              << "      play a script headless, print a trace\n"
              << tour::tourSynopsis(kVerbIndent)
              << "      a shot of every screen, a contact sheet\n"
              << monkey::monkeySynopsis(kVerbIndent)
              << "      random play on every screen, the tree checked each frame\n"
              << kVerbIndent << "assets make DIR     write the embedded art pack\n"
              << kVerbIndent << "assets check DIR    list what an art folder lacks\n"
              << kVerbIndent << "--help              this text\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp();
        // A call without a verb is a usage error, so it prints the help but returns 2; asking for
        // help returns 0.
        return 2;
    }
    std::string verb = argv[1];
    // argc is at least 2 here, so the range is valid, and empty when the verb stands alone.
    // `santa-salon tour --out shots` passes on `--out` and `shots`.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (verb == "--help" || verb == "-h" || verb == "help") {
        printHelp();
        return 0;
    }
#if SANTA_DESKTOP
    if (verb == "play") return runPlayCommand(args);
#else
    // The verb is still recognised in this build, so that the message gives the reason instead of
    // calling it unknown.
    if (verb == "play") {
        std::fputs("santa-salon: this build has no desktop host (SANTA_DESKTOP is off)\n", stderr);
        return 2;
    }
#endif
    if (verb == "replay") return runReplayCommand(args);
    if (verb == "tour") {
        // Called before the command starts so that its whole run is covered.
        replay::exitOnCrashes();
        return tour::runTourCommand(args, std::cout, std::cerr);
    }
    if (verb == "monkey") {
        replay::exitOnCrashes();
        return monkey::runMonkeyCommand(args, std::cout, std::cerr);
    }
    if (verb == "assets") return runAssetsCommand(args);
    std::fprintf(stderr, "santa-salon: unknown verb '%s' (see --help)\n", verb.c_str());
    return 2;
}
