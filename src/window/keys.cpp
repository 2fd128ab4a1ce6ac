#include "window/keys.h"

#include <algorithm>
#include <cctype>

#include "render/key_help.h"
#include "render/preferences_panel.h"
#include "render/screenshot.h"
#include "render/scrolling.h"
#include "render/tool_box.h"
#include "setup/game_menu.h"
#include "setup/load_dialog.h"
#include "setup/save_dialog.h"
#include "simulation/pause.h"
#include "simulation/status_report.h"

namespace window {

namespace {

using context::Game;
using context::HeldArrows;

// An arrow pressed moves the view one step at once, so a short tap moves it too; the pointer tick goes on
// while it is held (a key held down arrives once, however long it is held).
void HoldArrow(Game& game, bool HeldArrows::*arrow, int dx, int dy) {
  if (game.arrowsHeld.*arrow) return;
  game.arrowsHeld.*arrow = true;
  render::ScrollView(game, dx, dy);
}

template <core::Tool tool>
void ToolKey(Game& game) {
  render::ChooseToolByKey(game, tool);
}

// The panels Escape closes, each as its own close or cancel button does; the one drawn on top goes first.
struct Closer {
  shell::Widget* context::Controls::*panel;
  void (*close)(Game&);
};
constexpr Closer kClosers[] = {
    {&context::Controls::gamemenu, setup::CloseGameMenu},
    {&context::Controls::showpref, render::ClosePreferences},
    {&context::Controls::statusframe, simulation::CloseStatusReport},
    {&context::Controls::bilgi, setup::CloseInformationBox},
    {&context::Controls::framesave, setup::CancelSave},
    {&context::Controls::frameload, setup::CancelLoad},
    {&context::Controls::keyhelp, render::CloseKeyHelp},
};

bool CloseTopPanel(Game& game) {
  for (auto w = game.ui.widgets.rbegin(); w != game.ui.widgets.rend(); ++w) {
    if (!shell::IsShown(*w)) continue;
    for (const Closer& c : kClosers) {
      if (game.controls.*c.panel != &*w) continue;
      c.close(game);
      return true;
    }
  }
  return false;
}

// Escape: the top panel closes; with none open the game menu opens as GAME MENU opens it, where that can
// be clicked (not while a game loads or the window waits for a game to load). In the demonstration,
// which offers no game menu, it ends the show as the banner does.
void Escape(Game& game) {
  if (CloseTopPanel(game)) return;
  context::Controls& c = game.controls;
  if (game.session.gameMode == core::kDemonstrationMode) {
    if (shell::IsClickable(*c.bannerEnd)) setup::EndDemonstrationByBanner(game);
    return;
  }
  if (shell::IsClickable(*c.gmmenu)) setup::OpenGameMenu(game);
}

// Return in the save dialog's name box saves as its Save button does.
void Enter(Game& game) {
  const context::Controls& c = game.controls;
  if (game.ui.focus == c.savename && shell::IsShown(*c.savename)) setup::SaveGame(game);
}

struct Key {
  const char* name;  // SDL's key name
  void (*down)(Game&);
  void (*up)(Game&);  // null: its release does nothing
  // The demonstration is a show to watch: only the keys that leave it, look at it or list the keys work
  // there. (The wheel and the middle-button drag look around it, as the pointer at an edge does.)
  bool inDemonstration;
};

constexpr Key kKeys[] = {
    {"Left", [](Game& g) { HoldArrow(g, &HeldArrows::left, -render::kScrollStepX, 0); },
     [](Game& g) { g.arrowsHeld.left = false; }, false},
    {"Right", [](Game& g) { HoldArrow(g, &HeldArrows::right, render::kScrollStepX, 0); },
     [](Game& g) { g.arrowsHeld.right = false; }, false},
    {"Up", [](Game& g) { HoldArrow(g, &HeldArrows::up, 0, -render::kScrollStepY); },
     [](Game& g) { g.arrowsHeld.up = false; }, false},
    {"Down", [](Game& g) { HoldArrow(g, &HeldArrows::down, 0, render::kScrollStepY); },
     [](Game& g) { g.arrowsHeld.down = false; }, false},
    {"R", ToolKey<core::Tool::road>, nullptr, false},
    {"H", ToolKey<core::Tool::residence>, nullptr, false},
    {"F", ToolKey<core::Tool::farm>, nullptr, false},
    {"M", ToolKey<core::Tool::market>, nullptr, false},
    {"S", ToolKey<core::Tool::school>, nullptr, false},
    {"T", ToolKey<core::Tool::tavern>, nullptr, false},
    {"C", ToolKey<core::Tool::church>, nullptr, false},
    {"D", ToolKey<core::Tool::doctor>, nullptr, false},
    {"X", ToolKey<core::Tool::demolish>, nullptr, false},
    {"I", ToolKey<core::Tool::info>, nullptr, false},
    {"Escape", Escape, nullptr, true},
    {"Return", Enter, nullptr, false},
    {"Keypad Enter", Enter, nullptr, false},
    {"F1", render::ToggleKeyHelp, nullptr, true},
    {"F12", [](Game& g) { render::SaveScreenshot(g); }, nullptr, true},
    // The demonstration cannot be paused; TogglePause refuses it itself.
    {"P", simulation::TogglePause, nullptr, false},
    {"Pause", simulation::TogglePause, nullptr, false},
};

const Key* FindKey(const std::string& name) {
  auto same = [&name](const Key& k) {
    return std::ranges::equal(name, std::string_view(k.name), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto* k = std::ranges::find_if(kKeys, same);
  return k == std::end(kKeys) ? nullptr : k;
}

}  // namespace

void KeyDown(Game& game, const std::string& key) {
  const Key* k = FindKey(key);
  if (k == nullptr || game.ui.closeRequested) return;
  if (game.session.gameMode == core::kDemonstrationMode && !k->inDemonstration) return;
  k->down(game);
}

void KeyUp(Game& game, const std::string& key) {
  const Key* k = FindKey(key);
  if (k != nullptr && k->up != nullptr) k->up(game);
}

}  // namespace window
