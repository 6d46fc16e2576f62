#include "replay/CrashExit.h"

#include <unistd.h>
#include <csignal>

#include "replay/ReplayRunner.h"

namespace replay {
namespace {

#if !defined(__SANITIZE_ADDRESS__)
void exitOnCrash(int) {
    constexpr char kMessage[] = "replay: crashed\n";
    [[maybe_unused]] auto written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(kExitFailed);
}
#endif

}  // namespace

void exitOnCrashes() {
#if !defined(__SANITIZE_ADDRESS__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, exitOnCrash);
#endif
}

}  // namespace replay
