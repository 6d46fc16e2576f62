#include "bath/CreamRule.h"

#include <iterator>

namespace {

// By BathTool: the shampoo, the towel and the tissue clean the creams off.
constexpr bool kForgetsPaintedCreams[] = {false, true, true, false, false, true};
static_assert(std::size(kForgetsPaintedCreams) == size_t(BathTool::Count));

}  // namespace

size_t creamIndex(CreamType cream) {
    return size_t(cream) - size_t(CreamType::Cream1);
}

bool paintedAfterStroke(CreamType chosen, CreamType cream, bool painted) {
    return painted || chosen == cream;
}

bool washedAfterShower(bool painted, bool washed) {
    return washed || painted;
}

bool darkOverlayGone(bool painted, bool washed) {
    return painted && washed;
}

bool forgetsPaintedCreams(BathTool tool) {
    return kForgetsPaintedCreams[size_t(tool)];
}
