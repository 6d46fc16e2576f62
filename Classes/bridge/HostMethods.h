#pragma once
// Every static method of the host that the core calls: its name as the host knows it and how
// the core looks it up. Hosts offer exactly these.
#include <vector>

#include "engine/JniServices.h"

namespace bridge {

const engine::JniMethod& showMoreMethod();
const engine::JniMethod& hideMoreMethod();
const engine::JniMethod& mainScreenTrueMethod();
const engine::JniMethod& mainScreenFalseMethod();
const engine::JniMethod& getInstanceMethod();
const engine::JniMethod& showInterstitialAdMethod();
const engine::JniMethod& saveImageMethod();
const engine::JniMethod& setTrackerMethod();
const engine::JniMethod& sendScreenMethod();

// All of the above, in that order.
const std::vector<engine::JniMethod>& allHostMethods();

}  // namespace bridge
