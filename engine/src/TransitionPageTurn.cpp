/*
 * Shows the change between two scenes as a curling page. onEnter takes hold of the outgoing scene,
 * enters the incoming one and schedules advance, which counts updates and tells the Director when
 * the last is done. draw derives the curl from progress(), draws the still page where the turning
 * one has moved away, then the turning page over it. Both pages are textures recorded once and
 * filled over several frames, with framesDone_ as their common clock.
 */
#include "engine/TransitionPageTurn.h"

#include <algorithm>
#include <cmath>

#include "PageCurl.h"
#include "TurnPage.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace {

constexpr const char* kUpdateKey = "update";

// The part `part` (page units) of a flat page the size of the screen.
void drawPart(Renderer& renderer, const std::shared_ptr<Texture>& page, Size size, Rect part) {
    if (part.size.width <= 0 || part.size.height <= 0) return;
    // The page may take up only part of its texture, so page units are mapped into its range: with
    // u0 = 0 and u1 = 0.75, the middle of the page reads at 0.375.
    auto u = [&](float x) { return page->u0() + (page->u1() - page->u0()) * x / size.width; };
    auto v = [&](float y) { return page->v0() + (page->v1() - page->v0()) * y / size.height; };
    const QuadVertex quad[4] = {
        {part.minX(), part.minY(), u(part.minX()), v(part.minY()), kOpaqueWhite},
        {part.maxX(), part.minY(), u(part.maxX()), v(part.minY()), kOpaqueWhite},
        {part.minX(), part.maxY(), u(part.minX()), v(part.maxY()), kOpaqueWhite},
        {part.maxX(), part.maxY(), u(part.maxX()), v(part.maxY()), kOpaqueWhite}};
    renderer.addQuad(page, BlendFunc::copy(), quad);
}

Rect intersection(Rect a, Rect b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    // Rectangles that do not meet give a size of zero, never a negative one; drawPart then draws
    // nothing.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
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
      outgoingPage_(std::make_unique<TurnPage>()),
      incomingPage_(std::make_unique<TurnPage>()) {}

TransitionPageTurn::~TransitionPageTurn() = default;

void TransitionPageTurn::onEnter() {
    Scene::onEnter();
    Scene* running = Director::instance().getRunningScene();
    // If the running scene is this transition or the incoming scene, outgoing_ stays empty and its
    // page is recorded without a scene. Otherwise the shared pointer keeps the outgoing scene
    // alive until onExit.
    if (running && running != this && running != incoming_.get())
        outgoing_ = std::static_pointer_cast<Scene>(running->shared_from_this());
    if (incoming_ && !incoming_->isRunning()) incoming_->onEnter();
    framesDone_ = 0;
    scheduleUpdate([this](float) { advance(); });
}

void TransitionPageTurn::advance() {
    if (framesDone_ < totalFrames_) ++framesDone_;
    if (framesDone_ < totalFrames_) return;
    // Unscheduled before the Director is told, so no further update can report the end a second
    // time.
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

// Gives up the incoming scene. Dropping the pointer keeps a later onExit from making it leave
// again; the outgoing scene is still left to onExit.
void TransitionPageTurn::abandon() {
    unschedule(kUpdateKey);
    if (incoming_ && incoming_->isRunning()) incoming_->onExit();
    incoming_.reset();
}

TurnPage& TransitionPageTurn::otherPage(const TurnPage& page) const {
    return &page == outgoingPage_.get() ? *incomingPage_ : *outgoingPage_;
}

bool TransitionPageTurn::preparePage(Renderer& renderer, Scene* scene, TurnPage& page) {
    if (!page.prepare(renderer)) return false;
    if (page.recorded()) return true;
    // The pages fill one after the other, the outgoing one first.
    const TurnPage& other = otherPage(page);
    // If the other page's fillEnd() is 4, a page recorded at frame 1 starts to fill at 4, and one
    // recorded at frame 6 starts at once.
    page.record(renderer, scene,
                other.recorded() ? std::max(framesDone_, other.fillEnd()) : framesDone_);
    return true;
}

void TransitionPageTurn::draw(Renderer& renderer, const Affine&) {
    // Forwards the outgoing page turns away; backwards the incoming one turns back in.
    TurnPage& still = backwards_ ? *outgoingPage_ : *incomingPage_;
    TurnPage& turning = backwards_ ? *incomingPage_ : *outgoingPage_;
    Scene* stillScene = (backwards_ ? outgoing_ : incoming_).get();
    Scene* turningScene = (backwards_ ? incoming_ : outgoing_).get();
    // Backwards plays the same curl in reverse: at a progress of 0.25 the page is still turned by
    // 0.75.
    float turned = backwards_ ? 1 - progress() : progress();
    const Size size = Director::kDesignSize;
    PageCurlMesh mesh;
    // Unit texture coordinates are enough to measure the curl; the mesh is built again with the
    // real ones once the turning page has its texture.
    buildPageCurl(size, turned, {0, 0, 1, 1}, mesh);
    const PageCurlReach reach = measurePageCurl(size, mesh);
    // A page is recorded only once it shows, so the turn's first frame records one scene.
    const Rect screen{0, 0, size.width, size.height};
    const float pixelsPerPoint = std::max(float(renderer.surfaceWidth()) / size.width,
                                          float(renderer.surfaceHeight()) / size.height);
    // Moved by less than this many pixels, the turning page still covers every pixel centre.
    constexpr float kUnseenShift = 0.25f;
    // At 2 pixels per point a shift of 0.1 points is 0.2 pixels and the still page is skipped;
    // from 0.125 points on it is drawn.
    bool stillShows = reach.anyMoved && reach.farthestShift * pixelsPerPoint >= kUnseenShift;
    if (stillShows) {
        if (!preparePage(renderer, stillScene, still)) return;
        const Rect part = intersection(reach.moved, screen);
        const bool wholeScreen = part.size.width >= size.width && part.size.height >= size.height;
        // Needing the whole screen would force every missing tile into this one frame. The empty
        // rectangle keeps the fill to its schedule, and drawFlat makes up the missing rows from
        // the recorded quads.
        if (backwards_ && wholeScreen && !still.whole()) {
            still.fill(renderer, Rect{}, framesDone_);
            still.drawFlat(renderer);
        } else {
            still.fill(renderer, part, framesDone_);
            drawPart(renderer, still.texture(), size, part);
        }
    }
    if (!meshOverlaps(mesh, screen)) return;
    if (!preparePage(renderer, turningScene, turning)) return;
    // The same saving for the forward turn, while the turning page still lies flat. Once the still
    // page shows, the mesh is needed, and with it every tile it samples.
    if (!backwards_ && !stillShows && !turning.whole()) {
        turning.fill(renderer, Rect{}, framesDone_);
        return turning.drawFlat(renderer);
    }
    // Fills what the visible part of the mesh reads, which must happen before drawMesh samples the
    // texture.
    turning.fill(renderer, meshSourceOverlapping(size, mesh, screen), framesDone_);
    const Texture& t = *turning.texture();
    buildPageCurl(size, turned, {t.u0(), t.v0(), t.u1(), t.v1()}, mesh);
    renderer.drawMesh(t, mesh.vertices, mesh.indices, true);
}

}  // namespace engine
