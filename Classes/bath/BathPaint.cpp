// The paint layer: a snapshot of the character in its current look, with the dark overlays of
// the creams not yet painted, which the brush only uncovers (it writes alpha alone, with
// blend (zero, one minus source alpha)), so the layers beneath show through the strokes.
//
// The snapshot stands on the background, but only over the box of what it holds and of what can
// lie beneath the layer (the cream mask, which reaches past the character's opaque pixels, the
// character, its overlays): there the layer holds what it held over the whole screen (sprites
// blend their alpha as their colour, so it must stay on that backing). Elsewhere it is blank and
// the screen's own background shows through, so its sprite draws that box alone each frame.
#include <algorithm>
#include <cmath>

#include "bath/BathScene.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace {

constexpr float kStrokeMinPoints = 1;  // a segment this short or shorter is not painted
constexpr int kStampSpacing = 7;       // points between stamps along a segment

// While painting: the character beneath the paint layer, the hair above it.
constexpr int kPaintCharacterZ = 1, kPaintMaskZ = 2, kPaintDarkZ = 2, kPaintLayerZ = 3,
              kPaintHairZ = 4;

// The smallest box of whole points holding both.
engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::floor(std::min(a.minX(), b.minX()));
    const float y0 = std::floor(std::min(a.minY(), b.minY()));
    const float x1 = std::ceil(std::max(a.maxX(), b.maxX()));
    const float y1 = std::ceil(std::max(a.maxY(), b.maxY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect grownByAPoint(const engine::Rect& r) {
    return {r.minX() - 1, r.minY() - 1, r.size.width + 2, r.size.height + 2};
}

constexpr engine::ColorMask kColourOnly{true, true, true, false};

// The part of an unturned sprite's picture that falls inside `box`, drawn where the sprite
// draws it, into the target being drawn into, writing only the channels of `mask`.
void drawPictureWithin(const engine::Sprite& sprite, const engine::Rect& box,
                       engine::ColorMask mask) {
    const std::shared_ptr<engine::Texture>& texture = sprite.getTexture();
    const engine::Rect shown = sprite.boundingBox();
    const float x0 = std::max(box.minX(), shown.minX()), x1 = std::min(box.maxX(), shown.maxX());
    const float y0 = std::max(box.minY(), shown.minY()), y1 = std::min(box.maxY(), shown.maxY());
    if (!texture || x1 <= x0 || y1 <= y0) return;
    const float u0 = texture->u0(), u1 = texture->u1(), v0 = texture->v0(), v1 = texture->v1();
    const auto u = [&](float x) { return u0 + (u1 - u0) * (x - shown.minX()) / shown.size.width; };
    const auto v = [&](float y) { return v0 + (v1 - v0) * (y - shown.minY()) / shown.size.height; };
    const uint32_t rgba = engine::packColor(sprite.getColor(), sprite.getOpacity());
    const engine::QuadVertex quad[4] = {{x0, y0, u(x0), v(y0), rgba},
                                        {x1, y0, u(x1), v(y0), rgba},
                                        {x0, y1, u(x0), v(y1), rgba},
                                        {x1, y1, u(x1), v(y1), rgba}};
    engine::Renderer& renderer = engine::Renderer::instance();
    const engine::ColorMask before = renderer.colorMask();
    renderer.setColorMask(mask);
    renderer.addQuad(texture, sprite.getBlendFunc(), quad);
    renderer.setColorMask(before);
}

}  // namespace

int BathScene::paintingDarkOverlayZ() const {
    return kPaintDarkZ;
}

std::vector<BathPart> BathScene::snapshotParts() const {
    std::vector<BathPart> parts{BathPart::Background, BathPart::Character};
    if (!Cream1_Applied) parts.push_back(BathPart::DarkOverlay1);
    if (!Cream2_Applied) parts.push_back(BathPart::DarkOverlay2);
    // Both creams painted: the character stands in for the overlays, drawn a second time.
    if (Cream1_Applied && Cream2_Applied) parts.push_back(BathPart::Character);
    parts.push_back(BathPart::Hair);
    return parts;
}

engine::Node& BathScene::node(BathPart part) const {
    switch (part) {
        case BathPart::Background:
            return *background;
        case BathPart::Character:
            return *character;
        case BathPart::Hair:
            return *hair;
        case BathPart::DarkOverlay1:
            return *darkOverlays[0];
        case BathPart::DarkOverlay2:
            return *darkOverlays[1];
        default:
            return *decorations.at(size_t(part) - size_t(BathPart::Decoration1));
    }
}

engine::Rect BathScene::snapshotBox(const std::vector<BathPart>& parts) const {
    engine::Rect box = maskOverlay->boundingBox();
    for (const engine::Node* beneath :
         {character.get(), hair.get(), darkOverlays[0].get(), darkOverlays[1].get()})
        box = unite(box, beneath->boundingBox());
    for (BathPart part : parts)
        if (part != BathPart::Background) box = unite(box, node(part).boundingBox());
    // A point of background all round, so that nothing but the background meets the box's edge.
    return grownByAPoint(box);
}

void BathScene::drawBackdrop(const engine::Rect& box) {
    // A ring of a point around the box takes the background's colour with no alpha: a window
    // of another size filters the layer, and the box's edge blends there with that colour
    // rather than with black, as the whole background did.
    drawPictureWithin(*background, grownByAPoint(box), kColourOnly);
    drawPictureWithin(*background, box, engine::ColorMask::all());
}

void BathScene::clearTexture() {
    engine::TextureCache::instance().removeUnusedTextures();
    const std::vector<BathPart> parts = snapshotParts();
    const engine::Rect box = snapshotBox(parts);
    paintLayer->beginWithClear(0, 0, 0, 0);
    for (BathPart part : parts) {
        if (part == BathPart::Background)
            drawBackdrop(box);
        else
            paintLayer->drawNode(node(part));
    }
    paintLayer->end();
}

void BathScene::drawTexture() {
    reorderChild(character.get(), kPaintCharacterZ);
    reorderChild(maskOverlay.get(), kPaintMaskZ);
    for (auto& overlay : darkOverlays)
        reorderChild(overlay.get(), paintingDarkOverlayZ());
    reorderChild(paintLayer.get(), kPaintLayerZ);
    reorderChild(hair.get(), kPaintHairZ);
    Cream1_Applied = paintedAfterStroke(Cream_Type, CreamType::Cream1, Cream1_Applied);
    Cream2_Applied = paintedAfterStroke(Cream_Type, CreamType::Cream2, Cream2_Applied);
    paintLayer->begin();
    paintLayer->drawNode(*brush, engine::ColorMask::alphaOnly());
    paintLayer->end();
}

void BathScene::stroke() {
    const engine::Vec2 segment = Cur_Point - Prev_Point;
    const float distance = segment.length();
    if (!(distance > kStrokeMinPoints && Draw_Enabled)) return;
    const int whole = int(distance);
    for (int k = 0; k < whole; k += kStampSpacing) {
        brush->setPosition(Prev_Point + segment * (float(k) / distance));
        drawTexture();
    }
    brush->setPosition(Cur_Point);
    Prev_Point = Cur_Point;
}
