#include "CommandRunIn.h"

#include <sys/wait.h>

#include <cstdlib>

#include "TestPaths.h"

namespace testing_support {
namespace {

constexpr const char* kDefaultOpening = "(default ";

}  // namespace

CommandRun runSantaSalonIn(const std::string& folder, const std::vector<std::string>& args) {
    const std::string dir = makeTempDir("santa-salon-run-in");
    std::string command = "cd '" + folder + "' && '" + santaSalonBin() + "'";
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

// A long default stands on the line after its option's, so the search runs on from the option
// to the next option's row.
std::string shownDefault(const std::string& help, const std::string& option) {
    const size_t row = help.find("  " + option + " ");
    if (row == std::string::npos) return {};
    const size_t nextRow = help.find("\n  -", row);
    const size_t opening = help.find(kDefaultOpening, row);
    if (opening == std::string::npos || opening > nextRow) return {};
    const size_t start = opening + std::string(kDefaultOpening).size();
    const size_t end = help.find(')', start);
    return end == std::string::npos ? std::string() : help.substr(start, end - start);
}

}  // namespace testing_support
