#pragma once
// The process-wide game state: what outlives a scene. Plain globals by the game's own names;
// only the game thread touches them.
#include <jansson.h>

#include <cstdint>

constexpr int kHairStrandCount = 95;

extern int32_t sound_On_Off;    // 1 on, 0 off
extern int32_t Level_Maintain;  // 1 while the hair arrays hold a salon's hairstyle
extern float ScalePixels;       // the host's last vertical view scale, percent

extern int32_t Character_HairStyle[kHairStrandCount];
extern int32_t Character_HairColor[kHairStrandCount];
extern float Character_HairRotate[kHairStrandCount];
extern float Character_HairScaleX[kHairStrandCount];
extern float Character_HairScaleY[kHairStrandCount];

extern int32_t cat_dressup_background;
extern int32_t cat_dressup_sunglass;
extern int32_t cat_dressup_scaf;
extern int32_t cat_dressup_dress;
extern int32_t cat_dressup_toy;
extern int32_t cat_dressup_shoes;

// Back to the values a new process starts with (hosts that launch twice in one process).
void resetGameState();

// Every variable by its name, the arrays as arrays: a new JSON object.
json_t* gameStateJson();
