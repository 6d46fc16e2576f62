#include "AssetsCommand.h"

#include <cstdio>

int runAssetsCommand(const std::vector<std::string>&) {
    std::fprintf(stderr, "assets: not built yet\n");
    return 1;
}
