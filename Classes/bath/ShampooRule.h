#pragma once
// The shampoo's rule over plain values: its button brings the bottle, a drag makes it follow the
// finger, a touch that goes down over the hair arms the pour and its release over the hair pours;
// the last of the pours sends the hand, whose moves over a foam patch rub it in. Every tool's
// button first puts the bottle away.
#include <cstdint>

// The bottle's state (Shampoo_State).
enum class ShampooState { Unused, WaitsForDrag, Follows, PourArmed };

enum class ShampooEvent {
    PutAway,  // any tool's button, before its own step
    Chosen,   // the shampoo's button
    Moved,
    BeganOverHair,
    EndedOverHair,
};

enum class ShampooDoes {
    Nothing,
    Follow,    // the bottle to the finger
    Pour,      // and the hand put away
    LastPour,  // and the hand brought to rub
};

struct ShampooStep {
    ShampooState next;
    ShampooDoes does;
};

// The pour about to be made (Pour_Count) starts at this.
inline constexpr int32_t kFirstPour = 1;

// What `event` does to the bottle in `state`; an event the state has no move for does nothing.
ShampooStep shampooStep(ShampooState state, ShampooEvent event, int32_t pourCount);
// Pour_Count after a step.
int32_t pourCountAfter(ShampooDoes does, int32_t pourCount);

// A foam patch's opacity after one move of the hand over it.
uint8_t rubbedFoam(uint8_t opacity);
// Whether a patch can still be rubbed in (the first move over the character while one can
// makes the character blow, once per last pour).
bool foamRubbable(uint8_t opacity);
