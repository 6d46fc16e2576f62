#include "engine/TransitionPageTurn.h"

#include <algorithm>
#include <cmath>

#include "PageCurl.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "gl/TextureFramebuffer.h"

namespace engine {
namespace {

constexpr const char* kSource = "page-turn";
constexpr const char* kUpdateKey = "update";

void drawFlat(Renderer& renderer, const std::shared_ptr<Texture>& page, Size size) {
    renderer.addRect(page, BlendFunc::copy(), Affine{}, {0, 0, size.width, size.height},
                     kOpaqueWhite);
}

}  // namespace

std::shared_ptr<TransitionPageTurn> TransitionPageTurn::create(float duration,
                                                               std::shared_ptr<Scene> incoming,
                                                               bool backwards) {
    if (!incoming) {
        log("page turn: no scene to turn to");
        return nullptr;
    }
    return std::make_shared<TransitionPageTurn>(duration, std::move(incoming), backwards);
}

TransitionPageTurn::TransitionPageTurn(float duration, std::shared_ptr<Scene> incoming,
                                       bool backwards)
    : incoming_(std::move(incoming)),
      backwards_(backwards),
      totalFrames_(std::max(1, int(std::lround(duration / Director::kFrameInterval)))),
      outgoingPage_{std::make_unique<TextureFramebuffer>()},
      incomingPage_{std::make_unique<TextureFramebuffer>()} {}

TransitionPageTurn::~TransitionPageTurn() = default;

void TransitionPageTurn::onEnter() {
    Scene::onEnter();
    Scene* running = Director::instance().getRunningScene();
    if (running && running != this && running != incoming_.get())
        outgoing_ = std::static_pointer_cast<Scene>(running->shared_from_this());
    if (incoming_ && !incoming_->isRunning()) incoming_->onEnter();
    framesDone_ = 0;
    scheduleUpdate([this](float) { advance(); });
}

void TransitionPageTurn::advance() {
    if (framesDone_ < totalFrames_) ++framesDone_;
    if (framesDone_ < totalFrames_) return;
    unschedule(kUpdateKey);
    Director::instance().transitionFinished(this);
}

void TransitionPageTurn::onExit() {
    Scene::onExit();
    unschedule(kUpdateKey);
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
    outgoing_.reset();
    // Handed over, the incoming scene stays entered; otherwise it leaves with us.
    bool handedOver = Director::instance().getRunningScene() == incoming_.get();
    if (incoming_ && !handedOver && incoming_->isRunning()) incoming_->onExit();
}

void TransitionPageTurn::abandon() {
    unschedule(kUpdateKey);
    if (incoming_ && incoming_->isRunning()) incoming_->onExit();
    incoming_.reset();
}

bool TransitionPageTurn::preparePage(Renderer& renderer, Scene* scene, Page& page) {
    int width = renderer.surfaceWidth(), height = renderer.surfaceHeight();
    bool fresh = false;
    if (!page.surface->ensure(width, height, kSource, &fresh)) return false;
    if (fresh) page.drawn = false;
    if (page.drawn) return true;
    renderer.pushTarget(page.surface->framebuffer(), width, height, Director::kDesignSize, nullptr);
    // Opaque black under the scene, as the screen has.
    renderer.clear(0, 0, 0, 1);
    if (scene) scene->visit(renderer, Affine{});
    renderer.popTarget();
    page.drawn = true;
    ++pageDraws_;
    return true;
}

void TransitionPageTurn::draw(Renderer& renderer, const Affine&) {
    if (!preparePage(renderer, outgoing_.get(), outgoingPage_) ||
        !preparePage(renderer, incoming_.get(), incomingPage_))
        return;
    // Forwards the outgoing page turns away; backwards the incoming one turns back in.
    TextureFramebuffer& still = *(backwards_ ? outgoingPage_ : incomingPage_).surface;
    TextureFramebuffer& turning = *(backwards_ ? incomingPage_ : outgoingPage_).surface;
    float turned = backwards_ ? 1 - progress() : progress();
    const Size size = Director::kDesignSize;
    drawFlat(renderer, still.texture(), size);
    const Texture& t = *turning.texture();
    PageCurlMesh mesh;
    buildPageCurl(size, turned, {t.u0(), t.v0(), t.u1(), t.v1()}, mesh);
    renderer.drawMesh(t, mesh.vertices, mesh.indices, true);
}

}  // namespace engine
