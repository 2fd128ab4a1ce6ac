#include "window/keys.h"

#include <array>
#include <optional>

#include "core/key_bindings.h"
#include "render/key_help.h"
#include "render/preferences_panel.h"
#include "render/screenshot.h"
#include "render/scrolling.h"
#include "render/status_report_panel.h"
#include "render/tool_box.h"
#include "setup/game_menu.h"
#include "setup/hints.h"
#include "setup/load_dialog.h"
#include "setup/save_dialog.h"
#include "simulation/pause.h"
#include "window/game_options.h"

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
  shell::Widget* (*panel)(const Game&);
  void (*close)(Game&);
};
constexpr Closer kClosers[] = {
    {[](const Game& g) { return g.controls.menu.gamemenu; }, setup::CloseGameMenu},
    {[](const Game& g) { return g.controls.prefs.showpref; }, render::ClosePreferences},
    {[](const Game& g) { return g.controls.status.statusframe; }, render::CloseStatusReport},
    {[](const Game& g) { return g.controls.info.bilgi; }, setup::CloseInformationBox},
    {[](const Game& g) { return g.controls.save.framesave; }, setup::CancelSave},
    {[](const Game& g) { return g.controls.load.frameload; }, setup::CancelLoad},
    {[](const Game& g) { return g.optionsPanel.frame; }, CloseOptionsPanel},
    {[](const Game& g) { return g.controls.keys.keyhelp; }, render::CloseKeyHelp},
};

// The panel drawn on top among those Escape closes, or none.
const Closer* TopPanel(const Game& game) {
  for (auto w = game.ui.widgets.rbegin(); w != game.ui.widgets.rend(); ++w) {
    if (!shell::IsShown(*w)) continue;
    for (const Closer& c : kClosers)
      if (c.panel(game) == &*w) return &c;
  }
  return nullptr;
}

bool CloseTopPanel(Game& game) {
  const Closer* top = TopPanel(game);
  if (top == nullptr) return false;
  top->close(game);
  return true;
}

// Escape: the top panel closes; with none open the game menu opens as GAME MENU opens it, where that can
// be clicked (not while a game loads or the window waits for a game to load). In the demonstration,
// which offers no game menu, it ends the show as the banner does.
void Escape(Game& game) {
  if (CloseTopPanel(game)) return;
  context::Controls& c = game.controls;
  if (game.session.gameMode == core::kDemonstrationMode) {
    if (shell::IsClickable(*c.bars.bannerEnd)) setup::EndDemonstrationByBanner(game);
    return;
  }
  if (shell::IsClickable(*c.side.gmmenu)) setup::OpenGameMenu(game);
}

// Return in the save dialog's name box saves as its Save button does.
void Enter(Game& game) {
  const context::Controls& c = game.controls;
  if (game.ui.focus == c.save.savename && shell::IsShown(*c.save.savename)) setup::SaveGame(game);
}

struct Key {
  void (*down)(Game&);
  void (*up)(Game&);  // null: its release does nothing
  // The demonstration is a show to watch: only the keys that leave it, look at it, list the keys or set
  // the player's options work there. (The wheel and the middle-button drag look around it, as the
  // pointer at an edge does.)
  bool inDemonstration;
  // Over the save or the load dialog only the keys that close it, list the keys or take a screenshot
  // work: nothing happens to the game behind a dialog.
  bool overDialog = false;
};

// What each key the player can bind does, by action (core::KeyAction's order).
constexpr std::array<Key, core::kKeyActionCount> kActions{{
    {[](Game& g) { HoldArrow(g, &HeldArrows::left, -render::kScrollStepX, 0); },
     [](Game& g) { g.arrowsHeld.left = false; }, false},
    {[](Game& g) { HoldArrow(g, &HeldArrows::right, render::kScrollStepX, 0); },
     [](Game& g) { g.arrowsHeld.right = false; }, false},
    {[](Game& g) { HoldArrow(g, &HeldArrows::up, 0, -render::kScrollStepY); },
     [](Game& g) { g.arrowsHeld.up = false; }, false},
    {[](Game& g) { HoldArrow(g, &HeldArrows::down, 0, render::kScrollStepY); },
     [](Game& g) { g.arrowsHeld.down = false; }, false},
    {ToolKey<core::Tool::road>, nullptr, false},
    {ToolKey<core::Tool::residence>, nullptr, false},
    {ToolKey<core::Tool::farm>, nullptr, false},
    {ToolKey<core::Tool::market>, nullptr, false},
    {ToolKey<core::Tool::school>, nullptr, false},
    {ToolKey<core::Tool::tavern>, nullptr, false},
    {ToolKey<core::Tool::church>, nullptr, false},
    {ToolKey<core::Tool::doctor>, nullptr, false},
    {ToolKey<core::Tool::demolish>, nullptr, false},
    {ToolKey<core::Tool::info>, nullptr, false},
    {Escape, nullptr, true, true},
    {render::ToggleKeyHelp, nullptr, true, true},
    {[](Game& g) { render::SaveScreenshot(g); }, nullptr, true, true},
    // The demonstration cannot be paused; TogglePause refuses it itself.
    {[](Game& g) { simulation::TogglePause(g); }, nullptr, false},
    {render::SpeedUpByKey, nullptr, false},
    {render::SlowDownByKey, nullptr, false},
    {ToggleOptions, nullptr, true},
    {setup::NextHint, nullptr, false},
    {render::CentreViewOnTown, nullptr, false},
}};

// The window's own keys, which no binding can take.
constexpr Key kEnter{Enter, nullptr, false, true};

bool DialogOpen(const Game& game) {
  return shell::IsShown(*game.controls.save.framesave) || shell::IsShown(*game.controls.load.frameload);
}

const Key* FindKey(const Game& game, const std::string& name) {
  if (core::IsReservedKey(name)) return &kEnter;
  const std::optional<core::KeyAction> action = core::ActionOfKey(game.session.options.keys, name);
  return action ? &kActions[static_cast<std::size_t>(*action)] : nullptr;
}

}  // namespace

void KeyDown(Game& game, const std::string& key) {
  if (game.ui.closeRequested) return;
  // Return, and Space where no action has it, close the information box (the goals, a notice) on top as
  // its OK does.
  const bool confirm = core::IsReservedKey(key) ||
                       (core::SameKey(key, "Space") && !core::ActionOfKey(game.session.options.keys, key));
  const Closer* top = TopPanel(game);
  if (confirm && top != nullptr && top->panel(game) == game.controls.info.bilgi) {
    top->close(game);
    return;
  }
  // Escape cancels an open dialog whatever key the menu is bound to, as players expect of a dialog (its
  // name box takes every other key as text).
  if (key == "Escape" && DialogOpen(game)) {
    CloseTopPanel(game);
    return;
  }
  const Key* k = FindKey(game, key);
  if (k == nullptr) return;
  if (game.session.gameMode == core::kDemonstrationMode && !k->inDemonstration) return;
  if (DialogOpen(game) && !k->overDialog) return;
  k->down(game);
}

void KeyUp(Game& game, const std::string& key) {
  const Key* k = FindKey(game, key);
  if (k != nullptr && k->up != nullptr) k->up(game);
}

}  // namespace window
