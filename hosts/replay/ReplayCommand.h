#pragma once
#include <string>
#include <vector>

// `replay SCRIPT [options]`; returns the process exit status (0 ok, 1 crash or failed start,
// 2 bad script or arguments).
int runReplayCommand(const std::vector<std::string>& args);
