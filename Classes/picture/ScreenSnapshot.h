#pragma once
// The screen snapshot: the running scene drawn off-screen and saved as "Image_Save.png" in the
// writable folder, replacing the earlier one.
#include <functional>
#include <string>

#include "bridge/SnapshotFileName.h"
#include "engine/PendingSave.h"

namespace engine {
class Node;
}

// The snapshot file's full path.
std::string snapshotPath();

// Draws `layer`'s parent (the whole scene) at the window's size and saves it, with or without
// the alpha channel. The scene is drawn into one target, made at the first snapshot and kept
// (made again at another window size; a lost context gives it new storage). True when the file was
// written; a failure leaves the earlier file whole.
bool takeScreenSnapshot(engine::Node& layer, bool keepAlpha);
// The same, returning once the scene is drawn and read: the file is written in the background
// until the handle is finished, which reports the save as takeScreenSnapshot does.
engine::PendingSave startScreenSnapshot(engine::Node& layer, bool keepAlpha);

// Calls `then(saved)` in the first frame after this one that finds `save`'s file whole:
// `owner` looks at the writer at the start of each frame, under `key`, and never waits for it.
void whenSnapshotWritten(engine::Node& owner, const std::string& key, engine::PendingSave& save,
                         std::function<void(bool saved)> then);
