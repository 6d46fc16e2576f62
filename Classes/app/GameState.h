#pragma once
// The process-wide game state: what outlives a scene. Plain globals by the game's own names,
// declared from the table in GameStateTable.h; only the game thread touches them.
#include <jansson.h>

#include <cstdint>

#include "app/GameStateTable.h"

constexpr int kHairStrandCount = 95;

#define SANTA_DECLARE_VARIABLE(type, name, initial) extern type name;
#define SANTA_DECLARE_ARRAY(type, name, initial) extern type name[kHairStrandCount];
SANTA_GAME_STATE(SANTA_DECLARE_VARIABLE, SANTA_DECLARE_ARRAY)
#undef SANTA_DECLARE_VARIABLE
#undef SANTA_DECLARE_ARRAY

// Back to the values a new process starts with (hosts that launch twice in one process).
void resetGameState();

// Every variable by its name, the arrays as arrays: a new JSON object.
json_t* gameStateJson();
