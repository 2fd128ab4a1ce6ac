// A drop-down's list: a click opens every entry below the control (above it without room below), a click
// on an entry chooses it, anything else closes the list without going further, and the keys, the wheel
// and the pointer move its highlight.
#include "shell/toolkit/drop_down.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/toolkit/surface.h"
#include "shell/toolkit/ui.h"

namespace shell {
namespace {

// Entries of the music list, each row 18 pixels inside a 2-pixel edge: below a drop-down at (100, 100)
// of 97 x 21 the rows start at (102, 123) and are 93 wide.
const std::vector<std::string> kMusic = {"Auto play", "Off",     "Track 1", "Track 2",
                                         "Track 3",   "Track 4", "Track 5"};
constexpr int kRowLeft = 102, kFirstRowTop = 123, kRowWidth = 93, kRowHeight = 18;

int RowMiddleY(int entry) {
  return kFirstRowTop + entry * kRowHeight + kRowHeight / 2;
}

struct Window {
  Ui ui;
  Surface map = MakeSurface(800, 600);
  std::vector<std::string> log;  // clicks, changes, keys and wheel turns that reached anything, in order
  Widget* panel = nullptr;
  Widget* music = nullptr;

  Window() {
    ui.map.surface = &map;
    ui.map.onMouseDown = [this](int x, int y) {
      log.push_back("map " + std::to_string(x) + "," + std::to_string(y));
    };
    ui.map.onMouseMove = [this](int, int) { log.push_back("map move"); };
    ui.onKeyDown = [this](const std::string& k) { log.push_back("key " + k); };
    ui.onWheel = [this](int n, bool) { log.push_back("wheel " + std::to_string(n)); };
    panel = &Add("showpref", WidgetKind::Panel, 90, 90, 300, 200, nullptr);
    panel->onClick = nullptr;  // the panel's face takes clicks silently, as the preferences panel does
    Widget w;
    w.name = "Combo1";
    w.kind = WidgetKind::DropDown;
    w.x = 10, w.y = 10, w.w = 97, w.h = 21;
    w.items = kMusic;
    w.selected = 0;
    music = &ui.Add(w, panel);
    music->onChange = [this] { log.push_back("change " + SelectedItem(*music)); };
    // A button that lies under the open list's rows and one well away from it.
    Add("under", WidgetKind::Button, 10, 60, 97, 20, panel);
    Add("elsewhere", WidgetKind::Button, 400, 400, 80, 20, nullptr);
  }
  Widget& Add(const std::string& name, WidgetKind kind, int x, int y, int w, int h, Widget* parent) {
    Widget wd;
    wd.name = name;
    wd.kind = kind;
    wd.x = x, wd.y = y, wd.w = w, wd.h = h;
    Widget& added = ui.Add(wd, parent);
    added.onClick = [this, name] { log.push_back(name); };
    return added;
  }
  void Open() {
    MouseDown(ui, 150, 110);
    ASSERT_EQ(OpenDropDown(ui), music);
  }
};

// ---------------------------------------------------------------------------------------------------
// Opening and choosing

TEST(DropDownList, AClickOpensEveryEntryBelowTheControlWithTheSelectionHighlighted) {
  Window win;
  win.music->selected = 4;
  MouseDown(win.ui, 150, 110);
  ASSERT_EQ(OpenDropDown(win.ui), win.music);
  EXPECT_EQ(HighlightedEntry(win.ui), 4);
  EXPECT_EQ(SelectedItem(*win.music), "Track 3") << "opening chooses nothing";
  EXPECT_TRUE(win.log.empty());
  const Rect area = DropDownListArea(*win.music);
  EXPECT_EQ((std::vector<int>{area.x, area.y, area.w, area.h}), (std::vector<int>{100, 121, 97, 130}));
  for (int i = 0; i < 7; ++i) {
    const Rect row = DropDownRow(*win.music, i);
    EXPECT_EQ((std::vector<int>{row.x, row.y, row.w, row.h}),
              (std::vector<int>{kRowLeft, kFirstRowTop + i * kRowHeight, kRowWidth, kRowHeight}))
        << i;
  }
  // Without a selection the first entry is highlighted; without entries nothing opens.
  CloseDropDownList(win.ui);
  win.music->selected = -1;
  MouseDown(win.ui, 150, 110);
  EXPECT_EQ(HighlightedEntry(win.ui), 0);
  CloseDropDownList(win.ui);
  win.music->items.clear();
  MouseDown(win.ui, 150, 110);
  EXPECT_EQ(OpenDropDown(win.ui), nullptr);
}

TEST(DropDownList, AClickOnAnEntryChoosesItAndClosesTheList) {
  struct Case {
    int x, y;
    const char* chosen;
  } cases[] = {
      {kRowLeft, RowMiddleY(1), "Off"},
      {kRowLeft + kRowWidth - 1, RowMiddleY(6), "Track 5"},
      {150, kFirstRowTop, "Auto play"},                     // the first row's top line
      {150, kFirstRowTop + 4 * kRowHeight - 1, "Track 2"},  // the last line of the fourth row
      {150, RowMiddleY(2), "Track 1"},                      // over the button under the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Window win;
    win.music->selected = 2;
    win.Open();
    MouseDown(win.ui, c.x, c.y);
    EXPECT_EQ(OpenDropDown(win.ui), nullptr);
    EXPECT_EQ(SelectedItem(*win.music), c.chosen);
    EXPECT_EQ(win.log, (std::vector<std::string>{std::string("change ") + c.chosen}));
  }
}

// Choosing "Track 3" twice restarts the tune twice: the choice is news even when it is the selection.
TEST(DropDownList, ChoosingTheSelectedEntryAgainRaisesTheChangeAgain) {
  Window win;
  for (int round = 0; round < 2; ++round) {
    win.Open();
    MouseDown(win.ui, 150, RowMiddleY(4));
  }
  win.Open();
  KeyPressed(win.ui, "Return");
  EXPECT_EQ(win.log, (std::vector<std::string>{"change Track 3", "change Track 3", "change Track 3"}));
  // A program setting the selection it already has still raises nothing.
  SelectItem(*win.music, 4);
  EXPECT_EQ(win.log.size(), 3u);
}

// ---------------------------------------------------------------------------------------------------
// Closing without a choice

TEST(DropDownList, AnyOtherPressClosesTheListChangesNothingAndGoesNoFurther) {
  struct Case {
    const char* what;
    int x, y;
    MouseButton button;
  } cases[] = {
      {"the map", 600, 50, MouseButton::Left},
      {"a button away from the list", 410, 405, MouseButton::Left},
      {"the drop-down itself", 150, 110, MouseButton::Left},
      {"the list's edge beside a row, over the button", kRowLeft - 1, RowMiddleY(2), MouseButton::Left},
      {"the list's edge below the last row", 150, kFirstRowTop + 7 * kRowHeight, MouseButton::Left},
      {"an entry, with the right button", 150, RowMiddleY(1), MouseButton::Right},
      {"an entry, with the middle button", 150, RowMiddleY(1), MouseButton::Middle},
      {"the map, with the right button", 600, 50, MouseButton::Right},
      {"the map, with the middle button", 600, 50, MouseButton::Middle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window win;
    win.Open();
    Deliver(win.ui, PointerEvent(InputKind::ButtonDown, c.x, c.y, c.button));
    Deliver(win.ui, PointerEvent(InputKind::ButtonUp, c.x, c.y, c.button));
    EXPECT_EQ(OpenDropDown(win.ui), nullptr);
    EXPECT_EQ(SelectedItem(*win.music), "Auto play");
    EXPECT_FALSE(win.ui.dragging);
    EXPECT_EQ(win.log, std::vector<std::string>{}) << "the press reached something";
  }
  // Once closed, the next click goes where it always went.
  Window win;
  win.Open();
  MouseDown(win.ui, 410, 405);
  MouseDown(win.ui, 410, 405);
  MouseDown(win.ui, 150, RowMiddleY(2));
  EXPECT_EQ(win.log, (std::vector<std::string>{"elsewhere", "under"}));
}

// The message box stays modal over an open list: it takes the click and the key, the list stays open.
TEST(DropDownList, TheMessageBoxComesFirst) {
  Window win;
  win.Open();
  ShowMessageBox(win.ui, "Autosave failed", "Error");
  MouseDown(win.ui, 150, RowMiddleY(2));
  KeyPressed(win.ui, "Escape");
  EXPECT_FALSE(win.ui.messageBox.visible);
  EXPECT_EQ(OpenDropDown(win.ui), win.music);
  EXPECT_TRUE(win.log.empty());
}

// ---------------------------------------------------------------------------------------------------
// Where the list opens

TEST(DropDownList, OpensAboveWhenTheWindowHasNoRoomBelow) {
  struct Case {
    int top, entries;
    int listTop;  // 21-pixel control; the list is entries * 18 + 4 high
  } cases[] = {
      {449, 7, 470},   // 470 + 130 = 600: the last row ends on the window's edge, below
      {450, 7, 320},   // one pixel more and it goes above: 450 - 130
      {579, 7, 449},   // the control on the bottom edge
      {10, 40, 0},     // 724 high: taller than the window, from its top
      {300, 20, 236},  // 364 high: neither side has room; against the bottom edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    Ui ui;
    Widget w;
    w.kind = WidgetKind::DropDown;
    w.x = 600, w.y = c.top, w.w = 97, w.h = 21;
    for (int i = 0; i < c.entries; ++i) w.items.push_back("entry " + std::to_string(i));
    w.selected = 0;
    Widget& d = ui.Add(w);
    const Rect area = DropDownListArea(d);
    EXPECT_EQ(area.y, c.listTop);
    EXPECT_EQ(area.h, c.entries * 18 + 4);
    EXPECT_EQ(area.x, 600);
    // A click on the second row of the list, wherever it lies, chooses the second entry.
    MouseDown(ui, 640, c.top + 5);
    ASSERT_EQ(OpenDropDown(ui), &d);
    MouseDown(ui, 640, c.listTop + 2 + 18 + 9);
    EXPECT_EQ(d.selected, 1);
  }
}

// ---------------------------------------------------------------------------------------------------
// Keys, wheel and pointer

TEST(DropDownList, UpAndDownMoveTheHighlightWithinTheEntries) {
  Window win;
  win.music->selected = 1;
  win.Open();
  struct Step {
    const char* key;
    int highlighted;
  } steps[] = {{"Down", 2}, {"Down", 3}, {"Up", 2},   {"Up", 1},   {"Up", 0},   {"Up", 0},  {"down", 1},
               {"Down", 2}, {"Down", 3}, {"Down", 4}, {"Down", 5}, {"Down", 6}, {"Down", 6}};
  for (const Step& s : steps) {
    EXPECT_TRUE(KeyPressed(win.ui, s.key));
    EXPECT_EQ(HighlightedEntry(win.ui), s.highlighted) << s.key;
  }
  EXPECT_EQ(SelectedItem(*win.music), "Off") << "moving the highlight chooses nothing";
  EXPECT_TRUE(win.log.empty()) << "the keys did not reach the window";
}

TEST(DropDownList, ReturnChoosesTheHighlightedEntryAndEscapeClosesWithoutAChoice) {
  struct Case {
    const char* keys[3];
    const char* selected;
    std::vector<std::string> log;
  } cases[] = {
      {{"Down", "Down", "Return"}, "Track 1", {"change Track 1"}},
      {{"Down", "Keypad Enter", nullptr}, "Off", {"change Off"}},
      {{"Return", nullptr, nullptr}, "Auto play", {"change Auto play"}},
      {{"Down", "Escape", nullptr}, "Auto play", {}},
      {{"Down", "escape", nullptr}, "Auto play", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys[0]) + " " + (c.keys[1] ? c.keys[1] : ""));
    Window win;
    win.Open();
    for (const char* key : c.keys) {
      if (key != nullptr) {
        EXPECT_TRUE(KeyPressed(win.ui, key));
      }
    }
    EXPECT_EQ(OpenDropDown(win.ui), nullptr);
    EXPECT_EQ(SelectedItem(*win.music), c.selected);
    EXPECT_EQ(win.log, c.log);
    // Closed, the list leaves the keys to the window again.
    KeyPressed(win.ui, "Escape");
    EXPECT_EQ(win.log.back(), "key Escape");
  }
}

TEST(DropDownList, OtherKeysGoOnToTheWindowWhileItIsOpen) {
  Window win;
  win.Open();
  KeyPressed(win.ui, "Left");
  KeyPressed(win.ui, "F12");
  EXPECT_EQ(win.log, (std::vector<std::string>{"key Left", "key F12"}));
  EXPECT_EQ(OpenDropDown(win.ui), win.music);
}

TEST(DropDownList, TheWheelOverTheListMovesTheHighlightAndElsewhereDoesNothing) {
  Window win;
  win.Open();
  struct Turn {
    int x, y, notches;
    int highlighted;
  } turns[] = {
      {150, RowMiddleY(0), -1, 1},   // towards the player: down the list
      {150, RowMiddleY(5), -3, 4},   // anywhere over the list
      {150, 250, -10, 6},            // on the edge under the last row; held at the end
      {150, RowMiddleY(2), 2, 4},    // away: up
      {150, RowMiddleY(2), 100, 0},  // held at the start
      {600, 50, -2, 0},              // over the map: nothing moves, nothing scrolls
      {410, 405, -2, 0},             // over a button
  };
  for (const Turn& t : turns) {
    WheelMoved(win.ui, t.x, t.y, t.notches);
    EXPECT_EQ(HighlightedEntry(win.ui), t.highlighted) << t.x << "," << t.y << " " << t.notches;
  }
  EXPECT_TRUE(win.log.empty());
  EXPECT_EQ(OpenDropDown(win.ui), win.music);
  KeyPressed(win.ui, "Escape");
  WheelMoved(win.ui, 600, 50, -2);
  EXPECT_EQ(win.log, (std::vector<std::string>{"wheel -2"})) << "closed, the wheel scrolls the map again";
}

TEST(DropDownList, ThePointerHighlightsTheEntryUnderItAndReachesNothingElse) {
  Window win;
  win.Open();
  Deliver(win.ui, PointerEvent(InputKind::Move, 150, RowMiddleY(5)));
  EXPECT_EQ(HighlightedEntry(win.ui), 5);
  Deliver(win.ui, PointerEvent(InputKind::Move, 600, 50));  // off the list: the highlight stays
  EXPECT_EQ(HighlightedEntry(win.ui), 5);
  Deliver(win.ui, PointerEvent(InputKind::Move, 150, RowMiddleY(2)));
  KeyPressed(win.ui, "Return");
  EXPECT_EQ(win.log, (std::vector<std::string>{"change Track 1"})) << "the map saw no move";
  Deliver(win.ui, PointerEvent(InputKind::Move, 600, 60));
  EXPECT_EQ(win.log.back(), "map move");
}

// ---------------------------------------------------------------------------------------------------
// A drop-down hidden while its list is open

TEST(DropDownList, AHiddenDropDownLeavesNoListDrawnOrTakingInput) {
  struct Case {
    const char* what;
    void (*hide)(Window&);
  } cases[] = {
      {"its panel closes", [](Window& w) { w.panel->visible = false; }},
      {"it is hidden itself", [](Window& w) { w.music->visible = false; }},
      {"it is disabled", [](Window& w) { w.music->enabled = false; }},
      {"its entries are gone", [](Window& w) { w.music->items.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window win;
    win.Open();
    c.hide(win);
    EXPECT_EQ(OpenDropDown(win.ui), nullptr);
    EXPECT_EQ(HighlightedEntry(win.ui), -1);
    // The keys and a click where the rows were go where they would without the list.
    KeyPressed(win.ui, "Escape");
    MouseDown(win.ui, 450, 500);
    EXPECT_EQ(win.log, (std::vector<std::string>{"key Escape", "map 450,500"}));
    // Shown again, the drop-down is closed: its list does not come back by itself.
    win.panel->visible = true;
    win.music->visible = true;
    win.music->enabled = true;
    win.music->items = kMusic;
    EXPECT_EQ(OpenDropDown(win.ui), nullptr);
    MouseDown(win.ui, 150, RowMiddleY(2));
    EXPECT_EQ(win.log.back(), "under");
  }
}

}  // namespace
}  // namespace shell
