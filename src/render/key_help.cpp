#include "render/key_help.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/layout_widgets.h"
#include "render/sound_effects.h"

namespace render {

namespace {

constexpr shell::Colour kRowColour{172, 170, 253};
constexpr int kRowPitch = 21, kRowHeight = 19;
constexpr int kKeyLeft = 16, kKeyWidth = 137, kActionLeft = 160, kActionWidth = 233;

using core::KeyAction;

// A row of the list: the keys of an action in force, or, without one, a key of the window's own.
struct KeyRow {
  std::optional<KeyAction> action;
  const char* key;  // the window's own key; for an action, the keys it is bound to are listed
  const char* text;
};
constexpr std::array<KeyRow, 22> kRows{{
    {std::nullopt, nullptr, nullptr},  // the four scrolling keys, listed together
    {KeyAction::road, nullptr, " Road"},
    {KeyAction::residence, nullptr, " Residence"},
    {KeyAction::farm, nullptr, " Farm"},
    {KeyAction::market, nullptr, " Market"},
    {KeyAction::school, nullptr, " School"},
    {KeyAction::tavern, nullptr, " Tavern"},
    {KeyAction::church, nullptr, " Church"},
    {KeyAction::doctor, nullptr, " Doctor"},
    {KeyAction::demolish, nullptr, " Demolish"},
    {KeyAction::information, nullptr, " Information"},
    {KeyAction::menu, nullptr, " Close the top panel / open game menu"},
    {KeyAction::keyList, nullptr, " Show or hide these keys"},
    {KeyAction::screenshot, nullptr, " Save a screenshot"},
    {KeyAction::pause, nullptr, " Pause"},
    {KeyAction::faster, nullptr, " Faster game"},
    {KeyAction::slower, nullptr, " Slower game"},
    {KeyAction::options, nullptr, " Options"},
    {std::nullopt, " Alt+Enter", " Full screen / window"},
    {std::nullopt, " Mouse wheel", " Scroll up and down"},
    {std::nullopt, " Shift+wheel", " Scroll left and right"},
    {std::nullopt, " Middle button drag", " Move the map"},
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
  for (const std::string& k : keys) text += (text.empty() ? " " : ", ") + k;
  return text;
}

// The key column and the action column of a row, for the keys in force.
std::pair<std::string, std::string> RowText(const KeyRow& row, const core::KeyBindings& keys) {
  if (row.action) return {Joined(core::KeysOf(keys, *row.action)), row.text};
  if (row.key != nullptr) return {row.key, row.text};
  // The scrolling keys: by their usual name while they are the arrows.
  constexpr KeyAction kScroll[] = {KeyAction::scrollLeft, KeyAction::scrollRight, KeyAction::scrollUp,
                                   KeyAction::scrollDown};
  std::vector<std::string> names;
  bool arrows = true;
  for (KeyAction a : kScroll) {
    names.push_back(keys.keys[static_cast<std::size_t>(a)]);
    arrows = arrows && names.back() == core::Info(a).defaultKey;
  }
  if (arrows) return {" Arrow keys", " Scroll the map while held"};
  return {Joined(names), " Scroll left, right, up, down"};
}

shell::Widget* RowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int x, int top, int w,
                        std::string caption) {
  shell::Widget* l =
      Label(ui, table, std::move(name), x, top, w, kRowHeight, caption, kSmallPoints, shell::Align::Left);
  l->background = kRowColour;
  return l;
}

}  // namespace

void LayOutKeyHelp(shell::Ui& ui, context::KeyHelp& panel, const core::KeyBindings& keys) {
  shell::Widget* frame = panel.keyhelp =
      Dialog(ui, "keyhelp", "KEYS AND MOUSE", (kMapAreaW - kPanelW) / 2,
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
  panel.keyhelpClose = Button(ui, frame, "keyhelpclose", kPanelW - 24, 2, 20, 21, "X");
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
