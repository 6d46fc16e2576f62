/*
 * Runs the bottle's state machine from a table of moves and holds the arithmetic for counting
 * pours and rubbing foam. Nothing is stored here: the caller passes state and count in and keeps
 * what comes back.
 */
#include "bath/ShampooRule.h"

#include <optional>

namespace {

struct ShampooMove {
    std::optional<ShampooState> from;  // none: every state
    ShampooEvent event;
    ShampooStep step;
};
using S = ShampooState;
using E = ShampooEvent;
using D = ShampooDoes;
// Searched from the top, and the first row that fits wins.
constexpr ShampooMove kShampooMoves[] = {
    {std::nullopt, E::PutAway, {S::Unused, D::Nothing}},
    {std::nullopt, E::Chosen, {S::WaitsForDrag, D::Nothing}},
    {S::WaitsForDrag, E::Moved, {S::Follows, D::Follow}},
    {S::Follows, E::Moved, {S::Follows, D::Follow}},
    {S::Follows, E::BeganOverHair, {S::PourArmed, D::Nothing}},
    {S::PourArmed, E::EndedOverHair, {S::WaitsForDrag, D::Pour}},
};

constexpr int32_t kPours = 3;  // the third is the last
constexpr uint8_t kFullFoam = 255;

}  // namespace

ShampooStep shampooStep(ShampooState state, ShampooEvent event, int32_t pourCount) {
    for (const ShampooMove& move : kShampooMoves) {
        if (move.event != event || (move.from && *move.from != state)) continue;
        // The table knows only Pour; at count 3 it becomes LastPour and the bottle ends Unused
        // instead of waiting for another drag.
        if (move.step.does == D::Pour && pourCount == kPours) return {S::Unused, D::LastPour};
        return move.step;
    }
    return {state, D::Nothing};
}

int32_t pourCountAfter(ShampooDoes does, int32_t pourCount) {
    switch (does) {
        case D::Pour:
            return pourCount + 1;
        case D::LastPour:
            return kFirstPour;
        default:
            return pourCount;
    }
}

// Stops at 255, since one more step would wrap the byte to 0.
uint8_t rubbedFoam(uint8_t opacity) {
    return foamRubbable(opacity) ? uint8_t(opacity + 1) : opacity;
}

bool foamRubbable(uint8_t opacity) {
    return opacity < kFullFoam;
}
