#pragma once
// The screen snapshot's file in the writable folder: written by the snapshot, handed by name to
// the host's share sheet.

inline constexpr const char* kSnapshotFileName = "Image_Save.png";
