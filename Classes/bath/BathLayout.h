#pragma once
// What one character's bath is made of: the pictures, points and z-orders that differ between
// the two baths, the reaction frames and the tool buttons' moves. What
// both baths share stands in BathScene.cpp.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Routes.h"
#include "app/SpriteRow.h"
#include "engine/Geometry.h"

// A design point and a z-order, for a sprite whose picture the layout names elsewhere.
struct BathPlace {
    engine::Vec2 point;
    int z = 0;
};

// A tool button: its design point at creation and where pressing it puts it (none: it stays).
struct BathToolButton {
    engine::Vec2 point;
    std::optional<engine::Vec2> pressedPoint;
};

enum class BathTool { Shower, Shampoo, Towel, Cream1, Cream2, Tissue, Count };
enum class BathReaction { Normal, Happy, Sad, Blow, Count };

struct BathLayout {
    ScreenId screen;
    std::array<BathToolButton, size_t(BathTool::Count)> toolButtons;

    // The character starts with the Normal reaction's first frame, the hair dry, the mask
    // overlay with cream 1's picture.
    BathPlace character;
    // Added after the character, before its first reaction, in this order.
    std::vector<SpriteRow> decorations;
    BathPlace hair;
    std::array<SpriteRow, 2> darkOverlays;
    BathPlace maskOverlay;
    std::array<const char*, 2> creamMasks;

    const char* dryHair;   // on the shampoo and cream buttons and when the towel is done
    const char* wetHair;   // when the shower is switched on
    const char* calmFace;  // the character on every shower toggle and when the towel is done

    // Frame pictures, in order, of each reaction.
    std::array<std::vector<std::string>, size_t(BathReaction::Count)> reactions;
};
