#pragma once
// `santa-salon monkey`: a seeded random run across every screen with the tree checked after
// every frame; on a fault, the seed, the event and a replay script that reproduces it.
#include <ostream>
#include <string>
#include <vector>

#include "monkey/MonkeyRun.h"

namespace monkey {

inline constexpr const char* kDefaultOut = "build/monkey";

int runMonkeyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);
std::string monkeySynopsis(const std::string& lead);

// The screens reached and, per screen, each hot spot's presses (never pressed ones too).
void printTally(const MonkeyTally& tally, std::ostream& out);

// The script file a fault leaves: a comment saying what failed, then the events.
std::string faultScript(const MonkeyConfig& config, const MonkeyFault& fault,
                        const std::vector<std::string>& events);

}  // namespace monkey
