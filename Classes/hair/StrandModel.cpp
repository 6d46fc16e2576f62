/*
 * Builds the long and short strand sprites of a scene and carries a hairstyle between scenes. Both
 * creators must have run before `look` or `Reset_Hair`, which dereference the sprites. A scene
 * gathers its looks and passes them to `saveHairstyle`, which fills the shared arrays and raises
 * `Level_Maintain`; the next scene's `Reset_Hair` reads them back through `savedStrand`.
 */
#include "hair/StrandModel.h"

#include "app/SpriteRow.h"

namespace {

constexpr engine::Vec2 kLongStrandAnchor{0.5f, 0};  // the root is the middle of the bottom edge
constexpr int32_t kNaturalLooksLike = 2;
constexpr int kFirstUnderStrand = 86;  // 86-94 lie under 0-85

// The picture number of a colour: 1 to 18, a natural (or unknown) colour showing as 2.
int pictureIndex(int32_t colour) {
    // Colour 18 gives index 17, while 0 and 19 both fall back to 2 and give index 1, so the tables
    // are never read out of bounds.
    const int32_t n = colour >= 1 && colour <= kStrandPictureCount ? colour : kNaturalLooksLike;
    return int(n) - 1;
}

std::shared_ptr<engine::Sprite> addStrand(const StrandPlacement& placement, const char* picture,
                                          int i) {
    return addDesignSprite(*placement.parent, placement.space,
                           {picture, kStrandRoots[i], placement.z});
}

}  // namespace

// `at` runs on across both loops: slots 0 to 8 hold 86 to 94, then slot 9 holds 0 and slot 94
// holds 85.
const std::array<int, kHairStrandCount> kStrandCreationOrder = [] {
    std::array<int, kHairStrandCount> order{};
    int at = 0;
    for (int i = kFirstUnderStrand; i < kHairStrandCount; ++i)
        order[size_t(at++)] = i;
    for (int i = 0; i < kFirstUnderStrand; ++i)
        order[size_t(at++)] = i;
    return order;
}();

const char* longStrandPicture(int32_t style, int32_t colour) {
    const int n = pictureIndex(colour);
    // Any style other than `kStraight` shows as curly, an unknown one included.
    return style != kStraight ? kLongCurlyPictures[n] : kLongStraightPictures[n];
}

const char* shortStrandPicture(int32_t colour) {
    return kShortPictures[pictureIndex(colour)];
}

std::array<const char*, kBlowFrameCount> blowFramePictures(int32_t colour) {
    // Checked before indexing, since the natural colour 0 would read row -1. Unlike
    // `pictureIndex`, this does not borrow colour 2's frames.
    if (colour < 1 || colour > kStrandPictureCount) {
        const char* still = longStrandPicture(kStraight, kNaturalColour);
        return {still, still, still, still};
    }
    const auto& frames = kBlowFrames[colour - 1];
    return {frames[0], frames[1], frames[2], frames[3]};
}

void StrandSet::setCharacterShortHair(const StrandPlacement& placement) {
    for (int i : kStrandCreationOrder)
        ShortHair_Sprite[size_t(i)] = addStrand(placement, shortStrandPicture(kNaturalColour), i);
}

void StrandSet::setCharacterHair(const StrandPlacement& placement) {
    for (int i : kStrandCreationOrder) {
        auto sprite = addStrand(placement, longStrandPicture(kStraight, kNaturalColour), i);
        // The strand turns and stretches about its root, so later rotation and scaling leave it
        // planted.
        sprite->setAnchorPoint(kLongStrandAnchor);
        sprite->setRotation(0);
        sprite->setFlipX(false);
        sprite->setFlipY(false);
        // Stored by strand number, not by creation order: the first sprite made goes to slot 86.
        Hair_Sprite[size_t(i)] = std::move(sprite);
    }
}

bool StrandSet::Reset_Hair() {
    // Without a saved hairstyle no sprite is touched, so the strands keep their present look.
    if (!Level_Maintain) return false;
    for (int i = 0; i < kHairStrandCount; ++i) {
        const StrandLook saved = savedStrand(i);
        engine::Sprite& strand = *Hair_Sprite[size_t(i)];
        strand.setTexture(longStrandPicture(saved.style, saved.colour));
        ShortHair_Sprite[size_t(i)]->setTexture(shortStrandPicture(saved.colour));
        strand.setRotation(saved.rotation);
        strand.setScale(saved.scaleX, saved.scaleY);
    }
    return true;
}

// The scale is the sprite's full factor, design scale included, and `Reset_Hair` applies it
// unchanged.
StrandLook StrandSet::look(int i, int32_t style, int32_t colour) const {
    const engine::Sprite& strand = *Hair_Sprite[size_t(i)];
    return {style, colour, strand.getRotation(), strand.getScaleX(), strand.getScaleY()};
}

void saveHairstyle(const std::array<StrandLook, kHairStrandCount>& looks) {
    for (int i = 0; i < kHairStrandCount; ++i) {
        const StrandLook& look = looks[size_t(i)];
        Character_HairStyle[i] = look.style;
        Character_HairColor[i] = look.colour;
        Character_HairRotate[i] = look.rotation;
        Character_HairScaleX[i] = look.scaleX;
        Character_HairScaleY[i] = look.scaleY;
    }
    Level_Maintain = true;
}

StrandLook savedStrand(int i) {
    return {Character_HairStyle[i], Character_HairColor[i], Character_HairRotate[i],
            Character_HairScaleX[i], Character_HairScaleY[i]};
}

void resetSharedHair(const DesignSpace& space) {
    for (int i = 0; i < kHairStrandCount; ++i) {
        Character_HairStyle[i] = kStraight;
        Character_HairColor[i] = kNaturalColour;
        Character_HairRotate[i] = 0;
        // The design scale rather than 1: at `sx` 0.5 a restored strand must be 0.5 wide.
        Character_HairScaleX[i] = space.sx;
        Character_HairScaleY[i] = space.sy;
    }
}

void forgetHairstyle() {
    // The arrays keep their values; only `Reset_Hair` stops using them.
    Level_Maintain = false;
}
