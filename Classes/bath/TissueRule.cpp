/*
 * Decides what a tissue move does from the drop's scale, and computes each wipe: at mean scale 1,
 * 0.002 becomes -0.001.
 */
#include "bath/TissueRule.h"

namespace {

constexpr double kWipeStep = 0.003;

}  // namespace

TissueDoes tissueMove(bool overDrop, float dropScale) {
    if (!overDrop) return TissueDoes::Nothing;
    if (dropScale > 0) return TissueDoes::Wipes;
    return dropScale < 0 ? TissueDoes::Clears : TissueDoes::Nothing;
}

float wipedDropScale(float dropScale, float meanDesignScale) {
    return float(double(dropScale) * double(meanDesignScale) - kWipeStep);
}
