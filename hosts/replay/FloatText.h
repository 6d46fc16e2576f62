#pragma once
// Floats as text that reads back as the same float, and no longer than it needs to be.
#include <string>

namespace replay {

std::string floatText(float value);
// The double nearest to floatText(value): printed with 9 significant digits (as the dump does)
// it shows the same short text.
double floatAsShortDouble(float value);

}  // namespace replay
