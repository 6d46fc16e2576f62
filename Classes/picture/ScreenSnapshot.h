#pragma once
// The screen snapshot: the running scene drawn off-screen and saved as "Image_Save.png" in the
// writable folder, replacing the earlier one.
#include <string>

#include "engine/PendingSave.h"

namespace engine {
class Node;
}

inline constexpr const char* kSnapshotFileName = "Image_Save.png";

// The snapshot file's full path.
std::string snapshotPath();

// Draws `layer`'s parent (the whole scene) at the window's size and saves it, with or without
// the alpha channel. True when the file was written; a failure leaves the earlier file whole.
bool takeScreenSnapshot(engine::Node& layer, bool keepAlpha);
// The same, returning once the scene is drawn and read: the file is written in the background
// until the handle is finished, which reports the save as takeScreenSnapshot does.
engine::PendingSave startScreenSnapshot(engine::Node& layer, bool keepAlpha);
