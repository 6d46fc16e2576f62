#pragma once
// The process-wide game state, one row a variable: its type, its name (the game's own) and the
// value every launch starts with. Arrays hold one entry per hair strand. The rows expand into
// the declarations, the definitions, the reset and the dump (GameState.h, GameState.cpp), so
// a variable is written here once.
//
// VARIABLE(type, name, initial) and ARRAY(type, name, initial of every entry).
#define SANTA_GAME_STATE(VARIABLE, ARRAY)                         \
    VARIABLE(int32_t, sound_On_Off, 1)    /* 1 on */              \
    VARIABLE(bool, Level_Maintain, false) /* a hairstyle saved */ \
    VARIABLE(float, ScalePixels, 100.0f)  /* percent */           \
    ARRAY(int32_t, Character_HairStyle, 0)                        \
    ARRAY(int32_t, Character_HairColor, 0)                        \
    ARRAY(float, Character_HairRotate, 0.0f)                      \
    ARRAY(float, Character_HairScaleX, 0.0f)                      \
    ARRAY(float, Character_HairScaleY, 0.0f)                      \
    VARIABLE(int32_t, cat_dressup_background, 1)                  \
    VARIABLE(int32_t, cat_dressup_sunglass, 0)                    \
    VARIABLE(int32_t, cat_dressup_scaf, 0)                        \
    VARIABLE(int32_t, cat_dressup_dress, 0)                       \
    VARIABLE(int32_t, cat_dressup_toy, 0)                         \
    VARIABLE(int32_t, cat_dressup_shoes, 0)
