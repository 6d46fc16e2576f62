// The one command: plays, replays and tours the game, and makes or checks its art pack.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "AssetsCommand.h"
#include "desktop/PlayCommand.h"
#include "replay/CrashExit.h"
#include "replay/ReplayCommand.h"
#include "tour/TourCommand.h"

namespace {

void printHelp() {
    std::puts(
        "usage: santa-salon <verb> [options]\n"
        "verbs:\n"
        "  play [--assets DIR] [--data DIR] [--size WxH] [--script FILE] [--frames N]\n"
        "       [--shots DIR]                               the game in a window\n"
        "  replay SCRIPT [--assets DIR] [--data DIR] [--shots DIR] [--trace FILE]\n"
        "         [--surface WxH] [--without METHOD]...   play a script headless, print a trace\n"
        "  tour [--out DIR] [--assets DIR]                 a shot of every screen, a contact "
        "sheet\n"
        "  assets make DIR                                 write the placeholder art pack\n"
        "  assets check DIR                                list what an art folder lacks\n"
        "  --help                                          this text");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp();
        return 2;
    }
    std::string verb = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (verb == "--help" || verb == "-h" || verb == "help") {
        printHelp();
        return 0;
    }
    if (verb == "play") return runPlayCommand(args);
    if (verb == "replay") return runReplayCommand(args);
    if (verb == "tour") {
        replay::exitOnCrashes();
        return tour::runTourCommand(args, std::cout, std::cerr);
    }
    if (verb == "assets") return runAssetsCommand(args);
    std::fprintf(stderr, "santa-salon: unknown verb '%s' (see --help)\n", verb.c_str());
    return 2;
}
