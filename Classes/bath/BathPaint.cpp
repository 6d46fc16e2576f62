// The paint layer: a snapshot of the character in its current look, with the dark overlays of
// the creams not yet painted, which the brush only uncovers (it writes alpha alone, with
// blend (zero, one minus source alpha)), so the layers beneath show through the strokes.
#include <cmath>

#include "bath/BathScene.h"
#include "engine/TextureCache.h"

namespace {

constexpr float kStrokeMinPoints = 1;  // a segment this short or shorter is not painted
constexpr int kStampSpacing = 7;       // points between stamps along a segment

// While painting: the character beneath the paint layer, the hair above it.
constexpr int kPaintCharacterZ = 1, kPaintMaskZ = 2, kPaintDarkZ = 2, kPaintLayerZ = 3,
              kPaintHairZ = 4;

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

void BathScene::clearTexture() {
    engine::TextureCache::instance().removeUnusedTextures();
    paintLayer->beginWithClear(0, 0, 0, 1);
    for (BathPart part : snapshotParts())
        paintLayer->drawNode(node(part));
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
