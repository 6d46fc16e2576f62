#pragma once
// The strand model every hair-showing scene shares: 95 strands planted on one table of roots,
// each a long and a short sprite; the pictures by style and colour; and the shared hair arrays
// that carry a hairstyle from a salon to its dress-up room and back while `Level_Maintain` is set.
// A scene owns a StrandSet, creates it over a parent node of its own and restores it.
#include <array>
#include <cstdint>
#include <memory>

#include "app/DesignSpace.h"
#include "app/GameState.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

// Pictures exist for the numbers 1 to 18; the swatches dye with 1 to 15.
constexpr int kStrandPictureCount = 18;
constexpr int kBlowFrameCount = 4;
constexpr int32_t kStraight = 0, kCurly = 1;
constexpr int32_t kNaturalColour = 0;

// StrandRoots.cpp: the design point of each strand's root.
extern const engine::Vec2 kStrandRoots[kHairStrandCount];
// StrandPictures.cpp: by picture number n (index n - 1).
extern const char* const kLongStraightPictures[kStrandPictureCount];
extern const char* const kLongCurlyPictures[kStrandPictureCount];
extern const char* const kShortPictures[kStrandPictureCount];
// By dyed colour c (index c - 1), frames 1 to 4.
extern const char* const kBlowFrames[kStrandPictureCount][kBlowFrameCount];

// The pictures of a strand: a natural strand looks like colour 2, a colour out of range too.
const char* longStrandPicture(int32_t style, int32_t colour);
const char* shortStrandPicture(int32_t colour);
// The dryer's four frames; a natural strand shows its long straight picture in each.
std::array<const char*, kBlowFrameCount> blowFramePictures(int32_t colour);

// The order in which both creators make their sprites: 86 to 94, then 0 to 85, so that equal
// z-orders draw strands 0-85 over 86-94.
extern const std::array<int, kHairStrandCount> kStrandCreationOrder;

// One strand as the shared arrays hold it.
struct StrandLook {
    int32_t style = kStraight, colour = kNaturalColour;
    float rotation = 0, scaleX = 1, scaleY = 1;
};

// Where a scene puts its strands: the parent node, the design space, and the z-order (the
// dress-up rooms add them at the default, 0).
struct StrandPlacement {
    engine::Node* parent = nullptr;
    DesignSpace space;
    int z = 0;
};

// The strand sprites of one scene, by strand index; children of the placement's parent.
class StrandSet {
  public:
    std::array<std::shared_ptr<engine::Sprite>, kHairStrandCount> Hair_Sprite, ShortHair_Sprite;

    // The natural straight head: every short strand, then every long strand, at the roots.
    void setCharacterShortHair(const StrandPlacement& placement);
    void setCharacterHair(const StrandPlacement& placement);
    // Gives the strands the saved hairstyle when `Level_Maintain` is set (the short strands only
    // their picture); true when it did.
    bool Reset_Hair();

    // The long strand's look now, with the style and colour the scene keeps for it.
    StrandLook look(int i, int32_t style, int32_t colour) const;
};

// Writes every strand into the shared arrays and sets `Level_Maintain`.
void saveHairstyle(const std::array<StrandLook, kHairStrandCount>& looks);
// The shared arrays' strand i.
StrandLook savedStrand(int i);
// The natural straight head at a design scale into the shared arrays (a bath's creation); the
// flag is left alone.
void resetSharedHair(const DesignSpace& space);
// A way out of a salon or a bath that drops the saved hairstyle.
void forgetHairstyle();
