#pragma once
// Shrinks a failing run: leaves out ever smaller runs of events while the replay still fails
// with the same kind of problem, within a bound on the replays it tries.
#include <string>
#include <vector>

#include "monkey/MonkeyRun.h"

namespace monkey {

inline constexpr int kMostShrinkReplays = 60;

std::vector<std::string> shrinkEvents(const std::vector<std::string>& events,
                                      const std::string& problem, const MonkeyConfig& config,
                                      const FrameCheck& check);

}  // namespace monkey
