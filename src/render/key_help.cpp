#include "render/key_help.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/layout_widgets.h"
#include "render/sound_effects.h"
#include "render/texts.h"

namespace render {

namespace {

constexpr shell::Colour kRowColour{172, 170, 253};
constexpr int kRowPitch = 20, kRowHeight = 18;
constexpr int kKeyLeft = 16, kKeyWidth = 137, kActionLeft = 160, kActionWidth = 233;

using core::KeyAction;

// A row of the list: the keys of an action in force, or, without one, a key of the window's own.
struct KeyRow {
  std::optional<KeyAction> action;
  std::optional<TextId> key;  // the window's own key; for an action, the keys it is bound to are listed
  std::optional<TextId> text;
};
constexpr std::array<KeyRow, 24> kRows{{
    {std::nullopt, std::nullopt, std::nullopt},  // the four scrolling keys, listed together
    {KeyAction::road, std::nullopt, TextId::road},
    {KeyAction::residence, std::nullopt, TextId::residence},
    {KeyAction::farm, std::nullopt, TextId::farm},
    {KeyAction::market, std::nullopt, TextId::market},
    {KeyAction::school, std::nullopt, TextId::school},
    {KeyAction::tavern, std::nullopt, TextId::tavern},
    {KeyAction::church, std::nullopt, TextId::church},
    {KeyAction::doctor, std::nullopt, TextId::doctor},
    {KeyAction::demolish, std::nullopt, TextId::demolish},
    {KeyAction::information, std::nullopt, TextId::information},
    {KeyAction::menu, std::nullopt, TextId::closeTopPanelOrOpenMenu},
    {KeyAction::keyList, std::nullopt, TextId::showOrHideKeys},
    {KeyAction::screenshot, std::nullopt, TextId::saveAScreenshot},
    {KeyAction::pause, std::nullopt, TextId::pauseAction},
    {KeyAction::faster, std::nullopt, TextId::fasterGame},
    {KeyAction::slower, std::nullopt, TextId::slowerGame},
    {KeyAction::options, std::nullopt, TextId::optionsAction},
    {KeyAction::hint, std::nullopt, TextId::hintAction},
    {KeyAction::centre, std::nullopt, TextId::centreOnTown},
    {std::nullopt, TextId::altEnter, TextId::fullScreenOrWindow},
    {std::nullopt, TextId::mouseWheel, TextId::scrollUpAndDown},
    {std::nullopt, TextId::shiftWheel, TextId::scrollLeftAndRight},
    {std::nullopt, TextId::middleButtonDrag, TextId::moveTheMap},
}};

// The table's size, and the panel's: the dialog frame around it, in the middle of the map area (the
// window left of the side panel, below the top bar).
constexpr int kTableW = kActionLeft + kActionWidth + kKeyLeft;
constexpr int kTableH = 8 + static_cast<int>(kRows.size()) * kRowPitch + 8;
constexpr int kPanelW = 24 + kTableW + 24, kPanelH = 48 + kTableH + 16;
constexpr int kMapAreaW = 624, kMapAreaTop = 37;
static_assert(kPanelW <= kMapAreaW && kMapAreaTop + kPanelH <= 600, "the key help must fit over the map");

std::string Joined(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& k : keys) text += (text.empty() ? "" : ", ") + k;
  return text;
}

// The key column and the action column of a row, for the keys in force; the table sets them in by a space.
std::pair<std::string, std::string> RowText(const KeyRow& row, const core::KeyBindings& keys) {
  if (row.action) return {Joined(core::KeysOf(keys, *row.action)), Text(*row.text)};
  if (row.key) return {Text(*row.key), Text(*row.text)};
  // The scrolling keys: by their usual name while they are the arrows.
  constexpr KeyAction kScroll[] = {KeyAction::scrollLeft, KeyAction::scrollRight, KeyAction::scrollUp,
                                   KeyAction::scrollDown};
  std::vector<std::string> names;
  bool arrows = true;
  for (KeyAction a : kScroll) {
    names.push_back(keys.keys[static_cast<std::size_t>(a)]);
    arrows = arrows && names.back() == core::Info(a).defaultKey;
  }
  if (arrows) return {Text(TextId::arrowKeys), Text(TextId::scrollWhileHeld)};
  return {Joined(names), Text(TextId::scrollFourWays)};
}

shell::Widget* RowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int x, int top, int w,
                        std::string caption) {
  shell::Widget* l = Label(ui, table, std::move(name), x, top, w, kRowHeight, " " + caption, kSmallPoints,
                           shell::Align::Left);
  l->background = kRowColour;
  return l;
}

}  // namespace

void LayOutKeyHelp(shell::Ui& ui, context::KeyHelp& panel, const core::KeyBindings& keys) {
  shell::Widget* frame = panel.keyhelp =
      Dialog(ui, "keyhelp", Text(TextId::keysAndMouse), (kMapAreaW - kPanelW) / 2,
             kMapAreaTop + (600 - kMapAreaTop - kPanelH) / 2, kPanelW, kPanelH);
  shell::Widget* t = DialogTable(ui, frame, "keyhelptable", kTableW, kTableH);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const int top = 8 + static_cast<int>(i) * kRowPitch;
    // Put together piece by piece: gcc 12 takes the one-expression form for an overlapping copy.
    std::string n = "(";
    n += std::to_string(i);
    n += ')';
    const auto [key, action] = RowText(kRows[i], keys);
    RowLabel(ui, t, "keyname" + n, kKeyLeft, top, kKeyWidth, key);
    RowLabel(ui, t, "keyaction" + n, kActionLeft, top, kActionWidth, action);
  }
  panel.keyhelpClose = Button(ui, frame, "keyhelpclose", kPanelW - 24, 2, 20, 21, Text(TextId::close));
}

void ToggleKeyHelp(context::Game& game) {
  shell::Widget& panel = *game.controls.keys.keyhelp;
  if (panel.visible) {
    CloseKeyHelp(game);
    return;
  }
  render::PlaySoundEffect(game, "sound1.wav");
  panel.visible = true;
}

void CloseKeyHelp(context::Game& game) {
  game.controls.keys.keyhelp->visible = false;
}

}  // namespace render
