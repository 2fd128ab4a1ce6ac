#pragma once
// Numbers as the game writes them in its texts and panels.
#include <string>

namespace core {

// The shortest decimal form that reads back as the same value, never in exponent form, without grouping
// ("1000000", "12.5", "-1").
std::string FormatNumber(double v);

}  // namespace core
