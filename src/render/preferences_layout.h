#pragma once
// The contents of the preferences panel `showpref`: one row each for the music, the sound effects, the
// game speed, the farm animation and the walkers, and the close button.
#include "context/controls.h"
#include "shell/toolkit/ui.h"

namespace render {

// Adds the panel's widgets to `prefs.showpref`, which must exist, and fills their pointers in `prefs`. The
// music list starts with no entry selected.
void LayOutPreferences(shell::Ui& ui, context::PreferencesPanel& prefs);

}  // namespace render
