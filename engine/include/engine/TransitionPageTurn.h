#pragma once
// A scene that turns a page from the running scene to another: forwards the outgoing page
// curls away from its bottom right corner and reveals the incoming one; backwards the incoming
// page uncurls onto the outgoing one. Both scenes keep running while the page turns. The swap
// happens in a fixed frame: after duration / Director::kFrameInterval frames (rounded). Each
// scene's quads are recorded once, in the first frame that shows any of it, and its page is
// filled from them a few tiles a frame, the outgoing page first: each frame fills what it
// shows of a page and its share of the rest. Until its page is whole, in the frames where the
// outgoing scene covers the screen flat (forwards before the curl moves a point a quarter pixel,
// backwards while it shows whole), the rows of its page that are filled are shown and the rest
// is drawn straight from its quads. Storage made afresh
// (a context loss, a new surface size) is filled again from the same quads. The still page is
// drawn only where the curl has moved.
#include <memory>

#include "engine/Scene.h"

namespace engine {

class TurnPage;

class TransitionPageTurn : public Scene {
  public:
    static constexpr float kDefaultDuration = 0.5f;

    // nullptr (and a log line) without an incoming scene.
    static std::shared_ptr<TransitionPageTurn> create(float duration,
                                                      std::shared_ptr<Scene> incoming,
                                                      bool backwards);
    TransitionPageTurn(float duration, std::shared_ptr<Scene> incoming, bool backwards);
    ~TransitionPageTurn() override;

    bool isTransition() const override { return true; }
    std::shared_ptr<Scene> incomingScene() const override { return incoming_; }
    const char* transitionName() const override { return "page-turn"; }
    // The scene that was running when the transition entered (nullptr once it has left).
    Scene* outgoingScene() const { return outgoing_.get(); }
    bool isBackwards() const { return backwards_; }
    int totalFrames() const { return totalFrames_; }
    // 0 when it enters, 1 in the frame it hands over.
    float progress() const { return float(framesDone_) / float(totalFrames_); }

    void onEnter() override;
    void onExit() override;
    void abandon() override;
    void draw(Renderer& renderer, const Affine& world) override;

  private:
    void advance();
    // `page` with storage, and recorded from `scene` if it was not. False without storage.
    bool preparePage(Renderer& renderer, Scene* scene, TurnPage& page);
    TurnPage& otherPage(const TurnPage& page) const;

    std::shared_ptr<Scene> incoming_, outgoing_;
    bool backwards_;
    int totalFrames_;
    int framesDone_ = 0;
    std::unique_ptr<TurnPage> outgoingPage_, incomingPage_;
};

}  // namespace engine
