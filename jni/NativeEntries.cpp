/*
 * Starts, restarts and ends the game for a host. nativeInit serves both the first surface and
 * later ones, telling them apart by whether the Director already has a renderer. The app object
 * lives in application() from the first start until shutdown, which returns the process to its
 * state before launch.
 */
#include "NativeEntries.h"

#include <memory>

#include "GameApp.h"
#include "GameState.h"
#include "HostMessages.h"
#include "engine/Director.h"
#include "engine/JniServices.h"
#include "engine/NotificationCenter.h"

namespace native_entry {
namespace {

constexpr const char* kComeToForeground = "event_come_to_foreground";

// Null until the first nativeInit has a renderer, and again after shutdown.
std::unique_ptr<GameApp>& application() {
    static std::unique_ptr<GameApp> app;
    return app;
}

}  // namespace

int onLoad(void* javaVM) {
    engine::JniServices::instance().setJavaVM(javaVM);
    return kJniVersion;
}

bool nativeInit(int width, int height) {
    engine::Director& director = engine::Director::instance();
    if (!director.hasRenderer()) {
        if (!director.initRenderer(width, height)) return false;
        // Made only once the renderer has started, so run() can already build scenes on it.
        application() = std::make_unique<GameApp>();
        return application()->run();
    }
    // The host re-created its surface: a new context, the same scene.
    if (!director.initRenderer(width, height)) return false;
    // Posted only after the new renderer is up, so whoever listens can use it at once.
    engine::NotificationCenter::instance().post(kComeToForeground);
    return true;
}

void shutdown() {
    // The Director goes first, while the app and the game state still exist; the state is reset
    // last, so nothing torn down before it can leave a value behind.
    engine::Director::instance().reset();
    hostmsg::clearRegistrations();
    application().reset();
    resetGameState();
}

}  // namespace native_entry
