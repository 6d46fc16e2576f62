#pragma once
// `santa-salon play [options]`: the game in a real window.
#include <string>
#include <vector>

int runPlayCommand(const std::vector<std::string>& args);
