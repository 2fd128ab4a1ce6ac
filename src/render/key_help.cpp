#include "render/key_help.h"

#include <array>
#include <string>

#include "context/sound_effects.h"
#include "render/layout_widgets.h"

namespace render {

namespace {

constexpr shell::Colour kRowColour{172, 170, 253};
constexpr int kRowPitch = 21, kRowHeight = 19;
constexpr int kKeyLeft = 16, kKeyWidth = 121, kActionLeft = 144, kActionWidth = 233;

struct KeyRow {
  const char* key;
  const char* action;
};
constexpr std::array<KeyRow, 19> kRows{{
    {" Arrow keys", " Scroll the map while held"},
    {" R", " Road"},
    {" H", " Residence"},
    {" F", " Farm"},
    {" M", " Market"},
    {" S", " School"},
    {" T", " Tavern"},
    {" C", " Church"},
    {" D", " Doctor"},
    {" X", " Demolish"},
    {" I", " Information"},
    {" Escape", " Close the top panel / open game menu"},
    {" F1", " Show or hide these keys"},
    {" F12", " Save a screenshot"},
    {" P, Pause", " Pause"},
    {" Alt+Enter", " Full screen / window"},
    {" Mouse wheel", " Scroll up and down"},
    {" Shift+wheel", " Scroll left and right"},
    {" Middle button drag", " Move the map"},
}};

// The table's size, and the panel's: the dialog frame around it, in the middle of the map area (the
// window left of the side panel, below the top bar).
constexpr int kTableW = kActionLeft + kActionWidth + kKeyLeft;
constexpr int kTableH = 8 + static_cast<int>(kRows.size()) * kRowPitch + 8;
constexpr int kPanelW = 24 + kTableW + 24, kPanelH = 48 + kTableH + 16;
constexpr int kMapAreaW = 624, kMapAreaTop = 37;
static_assert(kPanelW <= kMapAreaW && kMapAreaTop + kPanelH <= 600, "the key help must fit over the map");

shell::Widget* RowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int x, int top, int w,
                        const char* caption) {
  shell::Widget* l =
      Label(ui, table, std::move(name), x, top, w, kRowHeight, caption, kSmallPoints, shell::Align::Left);
  l->background = kRowColour;
  return l;
}

}  // namespace

void LayOutKeyHelp(shell::Ui& ui, context::Controls& c) {
  shell::Widget* frame = c.keyhelp =
      Dialog(ui, "keyhelp", "KEYS AND MOUSE", (kMapAreaW - kPanelW) / 2,
             kMapAreaTop + (600 - kMapAreaTop - kPanelH) / 2, kPanelW, kPanelH);
  shell::Widget* t = DialogTable(ui, frame, "keyhelptable", kTableW, kTableH);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const int top = 8 + static_cast<int>(i) * kRowPitch;
    // Put together piece by piece: gcc 12 takes the one-expression form for an overlapping copy.
    std::string n = "(";
    n += std::to_string(i);
    n += ')';
    RowLabel(ui, t, "keyname" + n, kKeyLeft, top, kKeyWidth, kRows[i].key);
    RowLabel(ui, t, "keyaction" + n, kActionLeft, top, kActionWidth, kRows[i].action);
  }
  c.keyhelpClose = Button(ui, frame, "keyhelpclose", kPanelW - 24, 2, 20, 21, "X");
}

void ToggleKeyHelp(context::Game& game) {
  shell::Widget& panel = *game.controls.keyhelp;
  if (panel.visible) {
    CloseKeyHelp(game);
    return;
  }
  context::PlaySoundEffect(game, "sound1.wav");
  panel.visible = true;
}

void CloseKeyHelp(context::Game& game) {
  game.controls.keyhelp->visible = false;
}

}  // namespace render
