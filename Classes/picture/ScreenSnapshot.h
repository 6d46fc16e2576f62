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
// The same, returning once the scene's pictures are recorded (the picture is of this moment):
// the handle draws and reads it a band of rows at each ready() (all that is left at finish()),
// so that no frame waits for the whole, then writes the file in the background; finishing it
// reports the save as takeScreenSnapshot does.
engine::PendingSave startScreenSnapshot(engine::Node& layer, bool keepAlpha);

// Calls `then(saved)` in the first frame after this one that finds `save`'s file whole:
// `owner` polls the save at the start of each frame, under `key` (reading one more band of its
// pixels while some are left), and never waits for the writer.
void whenSnapshotWritten(engine::Node& owner, const std::string& key, engine::PendingSave& save,
                         std::function<void(bool saved)> then);
