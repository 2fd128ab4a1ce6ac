#pragma once
// The contents of the save dialog `framesave` and the load dialog `frameload`: prompts, the name box,
// the lists of saved games and the buttons.
#include "context/controls.h"
#include "shell/toolkit/ui.h"

namespace render {

// Adds the dialogs' widgets to `c.save.framesave` and `c.load.frameload`, which must exist, and fills their
// pointers in `c`.
void LayOutSaveLoadDialogs(shell::Ui& ui, context::Controls& c);

}  // namespace render
