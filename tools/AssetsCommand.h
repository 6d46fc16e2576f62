#pragma once
#include <string>
#include <vector>

// `assets make DIR` and `assets check DIR`; returns the process exit status.
int runAssetsCommand(const std::vector<std::string>& args);
