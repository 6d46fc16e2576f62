// The paint layer: a snapshot of the character in its current look, with the dark overlays of
// the creams not yet painted, which the brush only uncovers (it writes alpha alone, with
// blend (zero, one minus source alpha)), so the layers beneath show through the strokes.
//
// The snapshot stands on the background, but only over the boxes of what it holds and of what
// can lie beneath the layer (the cream mask, which reaches past the character's opaque pixels, the
// character, its overlays): there the layer holds what it held over the whole screen (sprites
// blend their alpha as their colour, so it must stay on that backing). Elsewhere it is blank and
// the screen's own background shows through, so its sprite draws those boxes alone each frame.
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

// The smallest box of whole points holding `r`, with a point more all round.
engine::Rect wholePointsAround(const engine::Rect& r) {
    const float x0 = std::floor(r.minX()) - 1, y0 = std::floor(r.minY()) - 1;
    return {x0, y0, std::ceil(r.maxX()) + 1 - x0, std::ceil(r.maxY()) + 1 - y0};
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() &&
           outer.maxX() >= inner.maxX() && outer.maxY() >= inner.maxY();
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

std::vector<engine::Rect> BathScene::snapshotBoxes(const std::vector<BathPart>& parts) const {
    std::vector<const engine::Node*> nodes{maskOverlay.get(), character.get(), hair.get(),
                                           darkOverlays[0].get(), darkOverlays[1].get()};
    for (BathPart part : parts)
        if (part != BathPart::Background) nodes.push_back(&node(part));
    // A point of background all round, so that nothing but the background meets their edges.
    std::vector<engine::Rect> boxes;
    for (const engine::Node* n : nodes)
        boxes.push_back(wholePointsAround(n->boundingBox()));
    std::vector<engine::Rect> kept;
    for (size_t i = 0; i < boxes.size(); ++i) {
        bool held = false;
        for (size_t j = 0; j < boxes.size(); ++j)
            // Of equal boxes, the first is kept.
            held =
                held || (j != i && contains(boxes[j], boxes[i]) && (boxes[j] != boxes[i] || j < i));
        if (!held) kept.push_back(boxes[i]);
    }
    return kept;
}

void BathScene::drawBackdrop(const std::vector<engine::Rect>& boxes) {
    // A ring of a point around each box takes the background's colour with no alpha: a window
    // of another size filters the layer, and the boxes' edges blend there with that colour
    // rather than with black, as the whole background did. Another box covers it where they
    // overlap.
    for (const engine::Rect& box : boxes)
        drawPictureWithin(*background, wholePointsAround(box), kColourOnly);
    for (const engine::Rect& box : boxes)
        drawPictureWithin(*background, box, engine::ColorMask::all());
}

void BathScene::clearTexture() {
    engine::TextureCache::instance().removeUnusedTextures();
    const std::vector<BathPart> parts = snapshotParts();
    const std::vector<engine::Rect> boxes = snapshotBoxes(parts);
    paintLayer->beginWithClear(0, 0, 0, 0);
    for (BathPart part : parts) {
        if (part == BathPart::Background)
            drawBackdrop(boxes);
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
