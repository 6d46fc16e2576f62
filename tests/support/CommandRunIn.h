#pragma once
// What the tests of a verb's command line read from its `--help` (runSantaSalonIn, from another
// working folder, stands in CommandRun.h).
#include <string>
#include <vector>

#include "CommandRun.h"

namespace testing_support {

// The default that a verb's `--help` says for `option` ("--assets"), or "" when it says none.
std::string shownDefault(const std::string& help, const std::string& option);

}  // namespace testing_support
