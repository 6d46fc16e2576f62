#pragma once
// The `dump` trace line: one JSON object with the running scene's layer class, whether a
// transition runs, the app's globals, the settings store and the running scene's node tree.
#include <jansson.h>

#include <string>

#include "engine/Node.h"
#include "replay/ReplayApp.h"

namespace replay {

// The whole dump, on one line.
std::string dumpText(const ReplayApp& app);

// One node and its subtree (children in drawing order), as a new JSON reference.
json_t* nodeJson(engine::Node& node);

}  // namespace replay
