#include "ReplayCommand.h"

#include <cstdio>

int runReplayCommand(const std::vector<std::string>&) {
    std::fprintf(stderr, "replay: not built yet\n");
    return 1;
}
