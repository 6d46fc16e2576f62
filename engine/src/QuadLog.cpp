/*
 * Records quads with their texture, blend and mask, and replays them to a renderer in the same
 * order. A texture's coordinate range can change between the two, so each entry keeps the range it
 * was recorded with, and draw() maps the quad onto the present one.
 */
#include "QuadLog.h"

#include <algorithm>

#include "engine/Texture.h"

namespace engine {
namespace {

// A texture coordinate on the range [from0, from1] to the same place on [to0, to1].
float remap(float c, float from0, float from1, float to0, float to1) {
    // An empty range would divide by zero. Otherwise 0.5 on [0, 1] becomes 0.375 on [0.25, 0.5].
    if (from1 == from0) return to0;
    return to0 + (c - from0) * (to1 - to0) / (from1 - from0);
}

}  // namespace

void QuadLog::recordQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend, ColorMask mask,
                         const QuadVertex (&quad)[4]) {
    Entry entry{texture,       blend,         mask,          {},
                texture->u0(), texture->v0(), texture->u1(), texture->v1()};
    std::copy(std::begin(quad), std::end(quad), entry.quad);
    quads_.push_back(std::move(entry));
}

bool QuadLog::drawsFrom(const Texture* texture) const {
    return std::any_of(quads_.begin(), quads_.end(),
                       [texture](const Entry& entry) { return entry.texture.get() == texture; });
}

void QuadLog::draw(Renderer& renderer) const {
    const ColorMask before = renderer.colorMask();
    for (const Entry& entry : quads_) {
        renderer.setColorMask(entry.mask);
        QuadVertex quad[4];
        // Remapped in a copy: the entry's coordinates must keep matching its recorded range for
        // the next draw.
        std::copy(std::begin(entry.quad), std::end(entry.quad), quad);
        const Texture& t = *entry.texture;
        if (t.u0() != entry.u0 || t.v0() != entry.v0 || t.u1() != entry.u1 || t.v1() != entry.v1)
            for (QuadVertex& v : quad) {
                v.u = remap(v.u, entry.u0, entry.u1, t.u0(), t.u1());
                v.v = remap(v.v, entry.v0, entry.v1, t.v0(), t.v1());
            }
        renderer.addQuad(entry.texture, entry.blend, quad);
    }
    renderer.setColorMask(before);
}

}  // namespace engine
