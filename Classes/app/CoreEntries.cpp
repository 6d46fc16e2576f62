#include "app/CoreEntries.h"

#include <memory>

#include "app/GameApp.h"
#include "app/GameState.h"
#include "engine/Director.h"
#include "engine/HeadlessGL.h"
#include "engine/JniServices.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "hostmsg/HostMessages.h"

namespace native_entry {
namespace {

constexpr const char* kComeToForeground = "event_come_to_foreground";

std::unique_ptr<GameApp>& application() {
    static std::unique_ptr<GameApp> app;
    return app;
}

// The context the core made itself for a host that brought none (a Java host without a
// drawing surface). Never destroyed at exit: the GL driver may already be gone by then.
engine::HeadlessGL*& ownContext() {
    static engine::HeadlessGL* context = nullptr;
    return context;
}

// A host that has made its context current keeps drawing into it; otherwise the core draws
// into its own offscreen one of the surface size.
bool ensureContext(int width, int height) {
    engine::HeadlessGL* own = ownContext();
    const bool ownOfThisSize = own && own->width() == width && own->height() == height;
    // Ours is current but the surface changed size: it is made anew below.
    if (engine::HeadlessGL::isContextCurrent() && (!own || ownOfThisSize)) return true;
    // An earlier one of ours that is no longer current goes first: destroying it releases
    // whatever context is current.
    delete ownContext();
    ownContext() = engine::HeadlessGL::create(width, height).release();
    if (!ownContext()) return false;
    engine::Director::instance().setScreenFramebuffer(ownContext()->framebuffer());
    return true;
}

}  // namespace

int onLoad(void* javaVM) {
    engine::JniServices::instance().setJavaVM(javaVM);
    return kJniVersion;
}

bool nativeInit(int width, int height) {
    if (!ensureContext(width, height)) return false;
    engine::Director& director = engine::Director::instance();
    if (!director.hasRenderer()) {
        if (!director.initRenderer(width, height)) return false;
        application() = std::make_unique<GameApp>();
        return application()->run();
    }
    // The host re-created its surface: a new context, the same scene.
    if (!director.initRenderer(width, height)) return false;
    engine::NotificationCenter::instance().post(kComeToForeground);
    return true;
}

void shutdown() {
    engine::Director::instance().reset();
    hostmsg::clearRegistrations();
    application().reset();
    resetGameState();
    if (ownContext()) {
        // The textures and shaders die with our context; a later launch makes them afresh.
        engine::TextureCache::instance().reset();
        engine::Renderer::instance().forgetContext();
        delete ownContext();
        ownContext() = nullptr;
    }
}

}  // namespace native_entry
