#pragma once
// A crash during a run ends the process with the failed-run status rather than a signal.
// Sanitizer builds keep their own handlers, which say more.
namespace replay {

void exitOnCrashes();

}  // namespace replay
