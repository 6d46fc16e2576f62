#pragma once
// A scene that turns a page from the running scene to another: forwards the outgoing page
// curls away from its bottom right corner and reveals the incoming one; backwards the incoming
// page uncurls onto the outgoing one. Both scenes keep running while the page turns. The swap
// happens in a fixed frame: after duration / Director::kFrameInterval frames (rounded). Each
// scene is drawn into its page once, in the first frame that shows any of it (so the first
// frame draws the outgoing scene alone: the curl has not yet uncovered a pixel of the other),
// and again only when the page's storage is made afresh (a context loss, a new surface size);
// the other frames only turn the pages, the still one only where the curl has moved.
#include <memory>

#include "engine/Scene.h"

namespace engine {

class TextureFramebuffer;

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
    // Scenes drawn into pages so far.
    int pageDraws() const { return pageDraws_; }

  private:
    void advance();
    struct Page {
        std::unique_ptr<TextureFramebuffer> surface;
        bool drawn = false;
    };
    // The page ready to show `scene`: drawn when its storage holds nothing of it yet.
    bool preparePage(Renderer& renderer, Scene* scene, Page& page);

    std::shared_ptr<Scene> incoming_, outgoing_;
    bool backwards_;
    int totalFrames_;
    int framesDone_ = 0;
    Page outgoingPage_, incomingPage_;
    int pageDraws_ = 0;
};

}  // namespace engine
