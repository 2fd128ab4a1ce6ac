#pragma once
// The options panel: the player's options changed at once, applied at once (the display, the volumes)
// and kept in the options file, from the front end's OPTIONS entry or the game window (O, or OPTIONS in
// the game menu). Every control is a button or a drop-down.
#include "context/options_controls.h"
#include "core/session.h"
#include "shell/platform.h"
#include "shell/toolkit/ui.h"

namespace options {

// Connects the panel's controls to the options of `session`. The handlers keep the references.
void ConnectOptionsPanel(context::OptionsPanel& panel, core::Session& session, shell::Platform& platform,
                         shell::Ui& ui);

// Shows the panel with the options in force (the click sound is the caller's).
void OpenOptions(context::OptionsPanel& panel, const core::Session& session);
// "X": hides the panel.
void CloseOptions(context::OptionsPanel& panel);
// Puts the options in force into the panel's controls.
void ShowOptions(context::OptionsPanel& panel, const core::Session& session);

// The player's choice of display, from the panel or from Alt+Enter: the display in force and the one
// kept both take it.
void ChooseDisplay(core::Session& session, shell::Ui& ui, bool fullScreen);

// Writes the options to the options file when they are kept (the session's options folder). A write
// that fails is told once a run, in a message box of `ui`; the options hold for this run all the same.
void KeepOptions(core::Session& session, shell::Ui& ui);

}  // namespace options
