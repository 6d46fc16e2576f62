#pragma once
// What one character's dress-up room is made of: its category buttons and how the strip pages
// move them, its item panel as a table of rows, its figure, its worn sprites. What both rooms share
// stands in DressUpScene.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/Routes.h"
#include "app/SpriteRow.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"

enum class DressUpCategory { Hat, Glasses, Scarf, Background, Count };
constexpr size_t kCategoryCount = size_t(DressUpCategory::Count);

// Each category has eight icons, four a page.
constexpr int kIconsPerCategory = 8;
constexpr int kIconsPerPage = 4;

// What a strip page switch does to a part of the strip: nothing, place it, or hide it.
struct StripMove {
    enum Kind { Stay, Place, Hide } kind = Stay;
    engine::Vec2 point{};
};
constexpr StripMove kStay{};
constexpr StripMove kHide{StripMove::Hide, {}};
constexpr StripMove placeAt(engine::Vec2 point) {
    return {StripMove::Place, point};
}

// A category button or a button plate: its design point at creation (none: hidden) and what
// `MenuPrevious_Action` (strip page 1) and `MenuNext_Action` (strip page 2) do to it.
struct StripPart {
    const char* picture;
    std::optional<engine::Vec2> shownAt;
    StripMove onPrevious, onNext;
};

struct CategoryButton {
    DressUpCategory category;
    StripPart part;
};

// The places of the strip, shared by both rooms.
constexpr engine::Vec2 kStripTop{82, 594}, kStripMiddle{82, 424}, kStripBottom{82, 284};
constexpr engine::Vec2 kPlateTop{102, 530}, kPlateMiddle{102, 380}, kPlateBottom{102, 230};
constexpr const char* kPlatePicture = "dressup_btn_ipad.png";

// The rows (y) of one page's four icons.
using PanelRows = std::array<float, kIconsPerPage>;
constexpr PanelRows kHatRows{555, 455, 355, 255};
constexpr PanelRows kOneChoiceRows{555, 445, 335, 225};
constexpr PanelRows kBackgroundRows{530, 430, 320, 215};

// The sprites a one-choice item shows on.
enum class WornTarget { Background, Glasses, Scarf };

// One category of the item panel. Pictures are patterns whose "%d" is the item number, which is
// the icon's index plus `firstNumber`.
struct PanelRow {
    DressUpCategory category;
    const char* iconPicture;
    int firstNumber;
    std::array<PanelRows, 2> pages;
    const char* wornPicture;
    // One-choice categories: the sprite the item shows on and the global that records it.
    WornTarget target;
    int32_t* record;
    // The hat category: where a new worn band goes.
    engine::Vec2 bandPoint;
};

// What both rooms share of their strip and panel.
constexpr const char* kHatButtonPicture = "dressup_hat_ipad.png";
constexpr const char* kGlassesButtonPicture = "dressup_sunglass_ipad.png";
constexpr const char* kBackgroundButtonPicture = "dressup_backgrounds_ipad.png";
inline const PanelRow kBackgroundPanel{DressUpCategory::Background,
                                       "background%d.png",
                                       1,
                                       {kBackgroundRows, kBackgroundRows},
                                       "background_%d.png",
                                       WornTarget::Background,
                                       &cat_dressup_background,
                                       {}};
// A sprite of the figure; its X scale is widened by `widening` times the mean design scale.
struct FigureSprite {
    SpriteRow sprite;
    float widening = 0;
};

struct WornSprite {
    WornTarget target;
    SpriteRow sprite;
};

struct DressUpLayout {
    ScreenId screen;
    std::array<StripPart, 3> plates;
    // The category strip menu, in its order.
    std::vector<CategoryButton> categories;
    bool stripArrows;
    // In the order the icons of one index are created.
    std::vector<PanelRow> panel;
    // Between the base and the hair, in order; `animated` runs the idle frames.
    std::vector<FigureSprite> figure;
    size_t animated;
    std::vector<std::string> idleFrames;
    std::vector<WornSprite> worn;
};
