#pragma once
// What one character's salon is made of: the pictures and places that differ between the two
// salons, and the reaction frames. What both share stands in SalonScene.cpp.
#include <array>
#include <memory>
#include <vector>

#include "app/Routes.h"
#include "app/SpriteRow.h"
#include "engine/Geometry.h"

enum class SalonReaction { Normal, Happy, Sad, Blow, Weird, Count };

struct SalonLayout {
    ScreenId screen;
    // The top items' scale x: design x times this (home, paint), plus the side growth (bath,
    // dress-up).
    float itemScaleX;
    SpriteRow body;
    // The face starts on this picture; its scale x is design x + widening x the mean design scale.
    SpriteRow face;
    float faceWidening;
    // Added after the face, in this order.
    std::vector<SpriteRow> decorations;
    // Frame pictures, in order, of each reaction.
    std::array<std::array<const char*, 2>, size_t(SalonReaction::Count)> reactions;
    // What the oil puts on the face.
    const char* oiledFace;
};
