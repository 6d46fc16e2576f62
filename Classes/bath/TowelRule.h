#pragma once
// The towel's rule over plain values: while it is the tool, each move over the character rubs
// once; a move onto the hair after more than enough rubs dries the hair.
#include <cstdint>

enum class TowelDoes { Nothing, Rubs, Dries };

// One move of the towel, with Towel_Count rubs so far, over the hair and over the character.
TowelDoes towelMove(int32_t rubs, bool overHair, bool overCharacter);
