#include "app/CoreEntries.h"

#include <memory>

#include "app/GameApp.h"
#include "app/GameState.h"
#include "app/ViewScaling.h"
#include "bridge/HostCallbacks.h"
#include "engine/AudioEngine.h"
#include "engine/BackgroundWrites.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessGL.h"
#include "engine/HeapPolicy.h"
#include "engine/JniServices.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "engine/WorkerPool.h"
#include "hostmsg/HostMessages.h"

namespace core {
namespace {

constexpr const char* kComeToForeground = "event_come_to_foreground";
constexpr int kLoggedMessageBytes = 200;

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
    engine::keepLargeBuffersOutOfTheHeap();
    engine::JniServices::instance().setJavaVM(javaVM);
    return kJniVersion;
}

bool setPaths(const std::string& writable, const std::string& assets) {
    // A relative folder would be taken from the working folder by some and from the art
    // folder by others (the picture scene's snapshot is loaded by name like any picture).
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!files.setWritablePath(engine::absolutePath(writable))) return false;
    files.setAssetRoot(engine::absolutePath(assets));
    engine::SettingsStore::instance().reset();
    return true;
}

void setWorkerThreads(int helpers) {
    engine::WorkerPool::shared().setSize(helpers);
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

void frame() {
    engine::Director::instance().mainLoop();
}

void touch(engine::TouchPhase phase, int id, float x, float y) {
    engine::Director::instance().handleTouch(phase, id, x, y);
}

void backKey() {
    engine::Director::instance().handleBackKey();
}

void pause() {
    if (auto* app = engine::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void resume() {
    if (auto* app = engine::Application::sharedApplication()) app->applicationWillEnterForeground();
}

void message(const std::string& text) {
    const hostmsg::Outcome outcome = hostmsg::deliverMessage(text);
    // The text is the host's: only its start goes into the log line.
    if (outcome != hostmsg::Outcome::Delivered)
        engine::log("host message dropped (%s): %.*s", hostmsg::outcomeText(outcome),
                    kLoggedMessageBytes, text.c_str());
}

void scale(const std::string& text) {
    ScaleMyView(text);
}

void adAvailable() {
    isAdColonyAdAvailable();
}

void videoShown() {
    AdColonyVideoShown();
}

void shareDone() {
    saveShareCallback();
}

void resetProcessState() {
    // No write of the last run is left going into a folder that its host may now remove.
    engine::BackgroundWrites::instance().waitForAll();
    engine::Director::instance().reset();
    hostmsg::clearRegistrations();
    engine::NotificationCenter::instance().clear();
    application().reset();
    resetGameState();
    engine::TextureCache::instance().reset();
    engine::AudioEngine::instance().reset();
}

void shutdown() {
    resetProcessState();
    if (ownContext()) {
        // The shaders die with our context; a later launch makes them afresh.
        engine::Renderer::instance().forgetContext();
        delete ownContext();
        ownContext() = nullptr;
    }
}

engine::Vec2 designToSurface(engine::Vec2 design, float surfaceWidth, float surfaceHeight) {
    const engine::Size d = engine::Director::kDesignSize;
    return {design.x * surfaceWidth / d.width, (d.height - design.y) * surfaceHeight / d.height};
}

}  // namespace core
