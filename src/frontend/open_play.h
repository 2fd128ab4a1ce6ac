#pragma once
// The open-play options: map size, land fertility and starting money, and the difficulty they make.
#include <array>
#include <string>

#include "frontend/front_end.h"

namespace frontend {

// Ticks the default boxes (Medium, Normal, Normal) and sets every factor to 1.
void ResetOpenPlayOptions(FrontEnd& frontEnd);

// The difficulty of three factors given in hundredths: money x (100 x (map x fertility)), taken to the
// nearest whole number with ties to the even one.
int DifficultyPercent(const std::array<int, kOptionGroups>& factors);
// "Overall difficulty:" N "%".
std::string DifficultyCaption(int percent);

// A click on a box or its caption: one that turns the box on applies its option, unticks the rest of its
// group and recomputes the difficulty; one that turns it off changes nothing else.
void OptionClicked(FrontEnd& frontEnd, int group, int box);

// "Play ": open play with the options in force.
void OpenPlayPlayClicked(FrontEnd& frontEnd);

}  // namespace frontend
