#pragma once
// The creams' rule over plain values: the finger paints the chosen cream (Cream_Type), which marks
// it painted (Cream1_Applied, Cream2_Applied); a toggle of the shower washes every cream painted
// so far (Cream1_Washed, Cream2_Washed, which nothing clears); a cream painted and washed has its
// dark overlay fade at the next tool. The buttons of the tools that clean forget what was painted.
#include "bath/BathLayout.h"

// The cream the finger paints (Cream_Type).
enum class CreamType { None, Cream1, Cream2 };

// The cream's index among the layout's masks and dark overlays.
size_t creamIndex(CreamType cream);

// A cream's painted mark after one stroke of the chosen cream.
bool paintedAfterStroke(CreamType chosen, CreamType cream, bool painted);
// A cream's washed mark after a toggle of the shower.
bool washedAfterShower(bool painted, bool washed);
// Whether the cream's dark overlay fades at the next tool.
bool darkOverlayGone(bool painted, bool washed);
// Whether the tool's button forgets the creams painted so far.
bool forgetsPaintedCreams(BathTool tool);
