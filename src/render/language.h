#pragma once
// The language option as the player sees it: the choices the OPTIONS panel offers, putting the chosen one
// in force, and switching what an open window shows to a new language at once.
#include <string>
#include <vector>

#include "shell/toolkit/ui.h"

namespace render {

// A choice of the language row: the option's value (core::Options::language) and the words shown.
struct LanguageChoice {
  std::string option;
  std::string shown;
};

// "System", English, then every language whose catalogue is installed, each by its own name.
std::vector<LanguageChoice> LanguageChoices();

// Puts the language of an option's value in force: the environment's for "system", English for "en".
void UseLanguageOption(const std::string& option);

// Puts the language of `option` in force and turns every catalogue text an open window shows into it:
// captions, tooltips, list entries and the window's title, and the label of a label with its value (the
// top bar's, the information tool's). Other texts put together with figures (a notice) take the new
// language when they are next written.
void SwitchLanguage(shell::Ui& ui, const std::string& option);

}  // namespace render
