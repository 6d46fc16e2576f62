#pragma once
// A run's tally as text, so that runs side by side can be added up: one line per count,
// tab-separated ("visits", screen, n) or ("press", screen, hot spot, n).
#include <string>

#include "monkey/MonkeyRun.h"

namespace monkey {

std::string tallyText(const MonkeyTally& tally);
// Adds the counts of that text to `into`; false for a line it cannot read.
bool addTallyText(const std::string& text, MonkeyTally& into);

}  // namespace monkey
