#pragma once
// A crash during a run ends the process with the failed-run status rather than a signal, and an
// interrupt ends it as the signal would; either way the run's fresh data folder goes first.
// Sanitizer builds keep their own crash handlers, which say more.
namespace replay {

void exitOnCrashes();

}  // namespace replay
