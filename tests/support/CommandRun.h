#pragma once
// Runs the built santa-salon command as a user would, for tests of its command lines.
#include <string>
#include <vector>

namespace testing_support {

struct CommandRun {
    int status = -1;  // the exit status; -1 when it ended by a signal
    std::string out;
    std::string errors;
};

// `santa-salon <args...>`, each argument quoted, in the current folder.
CommandRun runSantaSalon(const std::vector<std::string>& args);
// The same with `folder` as the working folder ("" for the current one), as a user who is not
// in the source tree would run it.
CommandRun runSantaSalonIn(const std::string& folder, const std::vector<std::string>& args);

}  // namespace testing_support
