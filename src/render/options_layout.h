#pragma once
// The layout of the options panel, the same in the front end and the game window.
#include "context/options_controls.h"
#include "shell/toolkit/ui.h"

namespace render {

inline constexpr int kOptionsPanelW = 305, kOptionsPanelH = 336;

// The drop-downs' entries, in order: the display, and the window's scale 1..4, then the largest that fits.
inline constexpr const char* kDisplayEntries[] = {"Full screen", "Window"};
inline constexpr const char* kScaleEntries[] = {"800 x 600", "1600 x 1200", "2400 x 1800", "3200 x 2400",
                                                "Largest that fits"};

// Adds the hidden panel at (x, y) and fills `panel`'s controls.
void LayOutOptionsPanel(shell::Ui& ui, context::OptionsPanel& panel, int x, int y);

}  // namespace render
