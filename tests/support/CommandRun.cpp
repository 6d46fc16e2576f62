/*
 * Builds a shell command line for the built binary, runs it through std::system and reads the exit
 * status and both output streams back, the streams by way of files.
 */
#include "CommandRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "TestPaths.h"

namespace testing_support {

CommandRun runSantaSalon(const std::vector<std::string>& args) {
    return runSantaSalonIn("", args);
}

CommandRun runSantaSalonIn(const std::string& folder, const std::vector<std::string>& args) {
    const std::string dir = makeTempDir("santa-salon-run");
    std::string command = "'" + santaSalonBin() + "'";
    // With && a failed cd ends the line with its own nonzero status and the binary never starts.
    if (!folder.empty()) command = "cd '" + folder + "' && " + command;
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " >'" + dir + "out.txt' 2>'" + dir + "errors.txt'";
    const int raw = std::system(command.c_str());
    CommandRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(dir + "out.txt");
    run.errors = readFile(dir + "errors.txt");
    return run;
}

}  // namespace testing_support
