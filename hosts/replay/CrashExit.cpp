#include "replay/CrashExit.h"

#include <unistd.h>
#include <csignal>

#include "replay/FreshFolder.h"
#include "replay/ReplayRunner.h"

namespace replay {
namespace {

#if !defined(__SANITIZE_ADDRESS__)
void exitOnCrash(int) {
    constexpr char kMessage[] = "replay: crashed\n";
    [[maybe_unused]] auto written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    settleFreshFolderInSignal();
    _exit(kExitFailed);
}
#endif

// The shell that sent it sees the process end by that signal, as without the handler.
void endOnInterrupt(int signal) {
    settleFreshFolderInSignal();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

void exitOnCrashes() {
#if !defined(__SANITIZE_ADDRESS__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, exitOnCrash);
#endif
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, endOnInterrupt);
}

}  // namespace replay
