#pragma once
// The layout of the options panel, the same in the front end and the game window.
#include <string>
#include <vector>

#include "context/options_controls.h"
#include "render/texts.h"
#include "shell/toolkit/ui.h"

namespace render {

// The panel is placed centred by this height, its first seven rows'; the rows added since grow it downwards.
inline constexpr int kOptionsPanelW = 305, kOptionsPanelH = 336;

// The drop-downs' entries, in order: the display, and the window's scale 1..4, then the largest that fits.
inline constexpr TextId kDisplayEntries[] = {TextId::fullScreen, TextId::window};
inline constexpr TextId kScaleEntries[] = {TextId::size800, TextId::size1600, TextId::size2400,
                                           TextId::size3200, TextId::largestThatFits};

// Adds the hidden panel at (x, y) and fills `panel`'s controls.
void LayOutOptionsPanel(shell::Ui& ui, context::OptionsPanel& panel, int x, int y);

// Adds the language row with `entries` below the autosave row: what lies below it (the pause behind menus,
// the keys line) moves down a row and the panel's bottom with it.
void LayOutLanguageRow(shell::Ui& ui, context::OptionsPanel& panel, std::vector<std::string> entries);

}  // namespace render
