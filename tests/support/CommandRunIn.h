#pragma once
// Runs the built santa-salon command from another working folder, as a user who is not in the
// source tree would.
#include <string>
#include <vector>

#include "CommandRun.h"

namespace testing_support {

// `santa-salon <args...>`, each argument quoted, with `folder` as the working folder.
CommandRun runSantaSalonIn(const std::string& folder, const std::vector<std::string>& args);

// The default that a verb's `--help` says for `option` ("--assets"), or "" when it says none.
std::string shownDefault(const std::string& help, const std::string& option);

}  // namespace testing_support
