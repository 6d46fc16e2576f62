#include "bath/TowelRule.h"

namespace {

constexpr int32_t kRubsNeeded = 200;  // more than this, then onto the hair

}  // namespace

TowelDoes towelMove(int32_t rubs, bool overHair, bool overCharacter) {
    if (overHair && rubs > kRubsNeeded) return TowelDoes::Dries;
    return overCharacter ? TowelDoes::Rubs : TowelDoes::Nothing;
}
