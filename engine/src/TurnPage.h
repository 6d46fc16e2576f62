#pragma once
// One page of a page turn: a scene's quads recorded once (the page shows that moment), and a
// texture the size of the surface filled from them a tile at a time, as the turn needs it, so
// that no one frame draws the whole scene into it and shows the turn as well.
#include <array>
#include <memory>

#include "QuadLog.h"
#include "engine/Geometry.h"

namespace engine {

class Scene;
class Texture;
class TextureFramebuffer;

class TurnPage {
  public:
    static constexpr int kTileColumns = 8;
    static constexpr int kTileRows = 6;
    static constexpr int kTiles = kTileColumns * kTileRows;
    // A page fills the tiles no frame has needed yet evenly over this many frames.
    static constexpr int kFillFrames = 6;

    TurnPage();
    ~TurnPage();

    bool recorded() const { return recorded_; }
    // Keeps what `scene` draws now (nothing is drawn); its fill starts in frame `fillFrom`.
    void record(Renderer& renderer, Scene* scene, int fillFrom);
    int fillEnd() const { return fillFrom_ + kFillFrames; }
    // Storage for the current surface; storage made afresh holds no tile yet.
    bool prepare(Renderer& renderer);
    // In turn frame `frame`: the tiles under `needed` (page units) that are not filled yet, and
    // as many others as the fill's schedule asks, nearest `needed` first.
    void fill(Renderer& renderer, Rect needed, int frame);
    bool whole() const { return filledCount() == kTiles; }
    // The page over the whole of the renderer's current target (the size of the storage): its
    // filled rows of tiles from the bottom up as they are, the rest straight from its quads.
    void drawFlat(Renderer& renderer) const;
    const std::shared_ptr<Texture>& texture() const;

  private:
    // Pixels of the storage, from its bottom left.
    PixelRect tile(int index) const;
    int filledCount() const;
    // Pixels from the bottom that whole rows of filled tiles cover.
    int filledHeight() const;
    void pickScheduled(Rect needed, int frame, std::array<bool, kTiles>& pick) const;
    void drawTiles(Renderer& renderer, const std::array<bool, kTiles>& pick);
    void drawArea(Renderer& renderer, PixelRect area);

    std::unique_ptr<TextureFramebuffer> surface_;
    QuadLog quads_;
    bool recorded_ = false;
    int fillFrom_ = 0;
    int width_ = 0, height_ = 0;
    std::array<bool, kTiles> filled_{};
};

}  // namespace engine
