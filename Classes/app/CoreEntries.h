#pragma once
// Everything a host does to the core, as plain functions: the JNI natives wrap them one for
// one, and the in-process hosts (replay, desktop, the test fixture) call them directly, exactly
// as a phone's host would. Called on the game thread only.
#include <string>

#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace core {

// The JNI version the core needs (1.4).
inline constexpr int kJniVersion = 0x10004;

// Library loaded: keeps the Java VM (null for in-process hosts) and returns kJniVersion.
int onLoad(void* javaVM);

// The writable folder (settings, snapshot; made to end with a separator) and the art folder.
// The settings store reads its file from the new folder. False when the writable folder
// cannot be used.
bool setPaths(const std::string& writable, const std::string& assets);

// How many worker threads beside the game thread decode pictures, encode snapshots and write
// files (0: everything on the game thread); by default one fewer than the cores, at most 11.
// A host that shares the processor with more of its own calls it before nativeInit.
void setWorkerThreads(int helpers);

// The renderer's initialisation with the drawing surface in pixels. The first call creates the
// application and launches it; later calls rebuild the rendering state after the host
// re-created its surface, leaving the running scene as it is. False when the renderer could
// not start.
bool nativeInit(int width, int height);

// One frame of the game.
void frame();

// A touch at a surface pixel (origin top left).
void touch(engine::TouchPhase phase, int id, float x, float y);
void backKey();

// The life events.
void pause();
void resume();

// The host's calls: its message channel (a dropped message is logged, with why), the view
// scale, and the three callbacks.
void message(const std::string& text);
void scale(const std::string& text);
void adAvailable();
void videoShown();
void shareDone();

// Forgets everything a launch leaves in the process (scenes, actions, timers, message
// registrations, observers, the application, the game state, cached textures, the audio
// engine's state), so that the next launch finds it as a new process would. Hosts and
// fixtures call it before a launch; shutdown() calls it too.
void resetProcessState();

// Ends the launched application and resets the process state; the core's own GL context,
// if it made one, goes too.
void shutdown();

// A design point (origin bottom left) as a point of a surface of that size (origin top left):
// what a host hands the core for a touch at that design point.
engine::Vec2 designToSurface(engine::Vec2 design, float surfaceWidth, float surfaceHeight);

}  // namespace core
