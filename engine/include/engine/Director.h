#pragma once
// The director runs one scene at a time and the frame loop: each frame advances the actions,
// then the timers, by one frame interval, then draws. A replaced scene is released only at the
// start of the next frame, so a scene may replace itself from inside its own handlers.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {

class Director {
  public:
    static Director& instance();
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameInterval = 1.0f / float(kFramesPerSecond);

    // The design space: the whole surface shows it stretched (exact fit).
    Size getWinSize() const { return kDesignSize; }
    static constexpr Size kDesignSize{1024, 768};

    // The host's drawing surface, in pixels. A second initialisation means the GL context was
    // re-created: every texture and render target content is brought back.
    bool initRenderer(int surfaceWidth, int surfaceHeight, unsigned screenFramebuffer);
    // As above, drawing the screen into the framebuffer the host named (0 unless it said so).
    bool initRenderer(int surfaceWidth, int surfaceHeight) {
        return initRenderer(surfaceWidth, surfaceHeight, screenFramebuffer_);
    }
    void setScreenFramebuffer(unsigned framebuffer) { screenFramebuffer_ = framebuffer; }
    // True once the renderer was initialised (the host's GL view exists).
    bool hasRenderer() const { return rendererInitialised_; }
    // The context died without a new one yet; forget its GL names.
    void loseContext();
    // The surface changed size (same context).
    void setSurfaceSize(int width, int height);
    int surfaceWidth() const { return surfaceWidth_; }
    int surfaceHeight() const { return surfaceHeight_; }
    // Surface pixels (origin top left) to design points (origin bottom left).
    Vec2 convertToGL(Vec2 surfacePixel) const;

    void runWithScene(std::shared_ptr<Scene> scene) { replaceScene(std::move(scene)); }
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const;
    // Called by a transition when it has run its course.
    void transitionFinished(Scene* transition);

    // One frame of 1/60 s, drawn; does nothing while animation is stopped.
    void mainLoop();
    // Draws the current state again without advancing time.
    void drawScene();
    // A node of the host's own, drawn over the running scene in every frame, in design space.
    // It takes no touches and no actions run on it (the host drives it); null removes it.
    void setOverlay(std::shared_ptr<Node> overlay) { overlay_ = std::move(overlay); }
    Node* overlay() const { return overlay_.get(); }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Frames started so far: inside a frame, that frame's number.
    long framesRun() const { return frames_; }

    // Input from the host, between frames. Touch positions are surface pixels.
    struct RawTouch {
        int id;
        float x, y;
    };
    void handleTouches(TouchPhase phase, const std::vector<RawTouch>& touches);
    void handleTouch(TouchPhase phase, int id, float x, float y) {
        handleTouches(phase, {RawTouch{id, x, y}});
    }
    void handleBackKey();

    // Observes scene changes: `ready` false when a replacement is asked for, true when the scene
    // becomes the running one.
    using SceneObserver = std::function<void(Scene* scene, bool ready)>;
    void setSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }

    // Back to no scene, no actions, no timers and no renderer: for hosts and tests that start
    // over (the next initRenderer is a first one).
    void reset();

  private:
    void applyPendingScene();
    void endOfFrame();
    int surfaceWidth_ = int(kDesignSize.width), surfaceHeight_ = int(kDesignSize.height);
    bool rendererInitialised_ = false, animating_ = true;
    unsigned screenFramebuffer_ = 0;
    long frames_ = 0;
    std::shared_ptr<Scene> running_, pending_;
    std::shared_ptr<Node> overlay_;
    std::vector<std::shared_ptr<Scene>> retired_;  // released at the end of the frame
    struct TouchTrack {
        Vec2 start, last;
    };
    std::vector<std::pair<int, TouchTrack>> touches_;
    SceneObserver sceneObserver_;
};

}  // namespace engine
