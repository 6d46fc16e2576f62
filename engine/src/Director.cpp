#include "engine/Director.h"

#include <algorithm>

#include "TouchDispatcher.h"
#include "engine/ActionManager.h"
#include "engine/Log.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/WorkerPool.h"
#include "gl/LiveTextures.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

bool Director::initRenderer(int surfaceWidth, int surfaceHeight, unsigned screenFramebuffer) {
    screenFramebuffer_ = screenFramebuffer;
    Renderer& renderer = Renderer::instance();
    const bool contextRecreated = rendererInitialised_;
    if (contextRecreated) renderer.forgetContext();
    setSurfaceSize(surfaceWidth, surfaceHeight);
    if (!renderer.init(surfaceWidth_, surfaceHeight_, screenFramebuffer)) {
        log("renderer initialisation failed");
        return false;
    }
    rendererInitialised_ = true;
    if (contextRecreated) {
        TextureCache::reloadLiveTextures();
        RenderTarget::restoreAll();
    }
    return true;
}

void Director::setSurfaceSize(int width, int height) {
    surfaceWidth_ = std::max(1, width);
    surfaceHeight_ = std::max(1, height);
    if (rendererInitialised_) Renderer::instance().setSurfaceSize(surfaceWidth_, surfaceHeight_);
}

void Director::loseContext() {
    if (!rendererInitialised_) return;
    Renderer::instance().forgetContext();
    forgetLiveTextureNames();
}

Vec2 Director::convertToGL(Vec2 p) const {
    return {p.x * kDesignSize.width / float(surfaceWidth_),
            kDesignSize.height - p.y * kDesignSize.height / float(surfaceHeight_)};
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    pending_ = std::move(scene);
    if (sceneObserver_) sceneObserver_(pending_.get(), false);
}

bool Director::isInTransition() const {
    return running_ && running_->isTransition();
}

void Director::applyPendingScene() {
    if (!pending_) return;
    std::shared_ptr<Scene> next = std::move(pending_);
    std::shared_ptr<Scene> old = running_;
    // A transition's incoming scene counts from here: its pictures commit during the turn.
    TextureCache::instance().sceneChanged();
    // A transition asked away before its end drops the scene it was bringing in.
    if (old && old->isTransition()) old->abandon();
    if (next->isTransition()) {
        // It enters while the outgoing scene is still the running one, takes that scene over
        // and exits it when it ends.
        next->onEnter();
        running_ = std::move(next);
    } else {
        running_ = std::move(next);
        if (old) old->onExit();
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
        if (sceneObserver_) sceneObserver_(running_.get(), true);
    }
    if (old) retired_.push_back(std::move(old));
}

void Director::transitionFinished(Scene* transition) {
    if (running_.get() != transition || pending_) return;
    std::shared_ptr<Scene> next = transition->incomingScene();
    if (!next) return;
    // The transition stays alive until the frame is over: its code is on the stack.
    retired_.push_back(running_);
    running_ = next;
    transition->onExit();
    next->onEnterTransitionDidFinish();
    if (sceneObserver_) sceneObserver_(running_.get(), true);
}

void Director::mainLoop() {
    if (!animating_) return;
    // A frame counts from its start: whatever happens in it belongs to it.
    ++frames_;
    applyPendingScene();
    ActionManager::instance().update(kFrameInterval);
    Scheduler::instance().update(kFrameInterval);
    drawScene();
    endOfFrame();
}

void Director::drawScene() {
    Renderer& renderer = Renderer::instance();
    if (!renderer.isReady()) return;
    // The scene's pictures arrive on the GPU together, before anything of it draws.
    TextureCache::instance().commitForFrame();
    renderer.beginFrame(kDesignSize);
    if (running_) running_->visit(renderer, Affine{});
    if (overlay_) overlay_->visit(renderer, Affine{});
    renderer.endFrame();
}

void Director::endOfFrame() {
    retired_.clear();
}

void Director::handleTouches(TouchPhase phase, const std::vector<RawTouch>& raw) {
    TouchSet touches;
    for (const RawTouch& r : raw) {
        Vec2 at = convertToGL({r.x, r.y});
        auto track = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const auto& t) { return t.first == r.id; });
        if (phase == TouchPhase::Began) {
            if (track != touches_.end()) touches_.erase(track);
            touches_.push_back({r.id, TouchTrack{at, at}});
            touches.push_back(Touch{r.id, at, at, at});
            continue;
        }
        if (track == touches_.end()) continue;  // a touch that never began
        touches.push_back(Touch{r.id, at, track->second.last, track->second.start});
        track->second.last = at;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(track);
    }
    if (touches.empty() || isInTransition()) return;
    TouchDispatcher::instance().dispatch(phase, touches);
    endOfFrame();
}

void Director::handleBackKey() {
    TouchDispatcher::instance().dispatchBack();
    endOfFrame();
}

void Director::reset() {
    pending_.reset();
    if (running_) running_->onExit();
    running_.reset();
    overlay_.reset();
    retired_.clear();
    touches_.clear();
    ActionManager::instance().clear();
    Scheduler::instance().clear();
    TouchDispatcher::instance().clear();
    animating_ = true;
    frames_ = 0;
    rendererInitialised_ = false;
    // A host that starts over, or removes the folders the last run wrote to, finds no thread
    // of the last run still at work.
    WorkerPool::shared().join();
}

}  // namespace engine
