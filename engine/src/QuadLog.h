#pragma once
// The quads of one drawing, kept to be drawn again later, whole or a part at a time: a picture
// of the moment they were recorded, whatever the nodes that drew them do next.
#include <memory>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class QuadLog : public QuadRecorder {
  public:
    void recordQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend, ColorMask mask,
                    const QuadVertex (&quad)[4]) override;
    // Drawn again into the same kind of target, a picture's empty parts would add nothing.
    bool takesPictureParts() const override { return true; }
    // Into the renderer's current target, in the order recorded.
    void draw(Renderer& renderer) const;
    bool empty() const { return quads_.empty(); }
    size_t size() const { return quads_.size(); }
    void clear() { quads_.clear(); }
    // Whether a recorded quad draws from `texture`.
    bool drawsFrom(const Texture* texture) const;

  private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        BlendFunc blend;
        ColorMask mask;
        QuadVertex quad[4];
        // The texture's coordinates when drawn: a commit may move its picture to another page.
        float u0, v0, u1, v1;
    };
    std::vector<Entry> quads_;
};

}  // namespace engine
