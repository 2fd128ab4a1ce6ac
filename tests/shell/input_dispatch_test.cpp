// Who gets a click: hidden widgets and widgets on hidden panels take none, the map gets only what no
// shown widget took, and the message box takes every click until its OK button is pressed.
#include <gtest/gtest.h>

#include "shell/toolkit/surface.h"
#include "shell/toolkit/ui.h"

namespace shell {
namespace {

struct Window {
  Ui ui;
  shell::Surface map = shell::MakeSurface(100, 100);
  std::vector<std::string> clicks;  // what was clicked, in order
  Window() {
    ui.map.surface = &map;
    ui.map.left = -10;
    ui.map.top = -20;
    ui.map.onMouseDown = [this](int x, int y) {
      clicks.push_back("map " + std::to_string(x) + "," + std::to_string(y));
    };
  }
  Widget& Add(const std::string& name, WidgetKind kind, int x, int y, int w, int h,
              Widget* parent = nullptr) {
    Widget wd;
    wd.name = name;
    wd.kind = kind;
    wd.x = x;
    wd.y = y;
    wd.w = w;
    wd.h = h;
    Widget& added = ui.Add(wd, parent);
    added.onClick = [this, name] { clicks.push_back(name); };
    return added;
  }
};

TEST(InputDispatch, HiddenLabelTakesNoClickAndTheMapGetsIt) {
  Window win;
  Widget& label = win.Add("command1(3)", WidgetKind::Label, 10, 10, 50, 20);
  label.visible = false;
  MouseDown(win.ui, 15, 15);
  EXPECT_EQ(win.clicks, (std::vector<std::string>{"map 25,35"}));
  label.visible = true;
  MouseDown(win.ui, 15, 15);
  EXPECT_EQ(win.clicks.back(), "command1(3)");
}

TEST(InputDispatch, LabelOnAHiddenPanelTakesNoClick) {
  Window win;
  Widget& panel = win.Add("gamemenu", WidgetKind::Panel, 100, 100, 200, 100);
  win.Add("quit", WidgetKind::Button, 10, 10, 80, 20, &panel);  // window pixels 110..189, 110..129
  panel.visible = false;
  MouseDown(win.ui, 120, 115);
  ASSERT_EQ(win.clicks.size(), 1u);
  EXPECT_EQ(win.clicks[0], "map 130,135");
  panel.visible = true;
  MouseDown(win.ui, 120, 115);
  EXPECT_EQ(win.clicks.back(), "quit");
}

TEST(InputDispatch, TopmostShownWidgetTakesTheClickAndTheMapOnlyWhatIsLeft) {
  Window win;
  win.Add("under", WidgetKind::Label, 0, 0, 100, 100);
  win.Add("over", WidgetKind::Label, 50, 50, 100, 100);
  struct Case {
    int x, y;
    const char* expected;
  } cases[] = {{60, 60, "over"},          {10, 10, "under"}, {149, 149, "over"},
               {150, 150, "map 160,170"}, {99, 10, "under"}, {100, 10, "map 110,30"}};
  for (const Case& c : cases) {
    win.clicks.clear();
    MouseDown(win.ui, c.x, c.y);
    ASSERT_EQ(win.clicks.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(win.clicks[0], c.expected) << c.x << "," << c.y;
  }
}

// The map acts on a press of any button; widgets and the message box answer only the left one.
TEST(InputDispatch, OtherButtonsReachOnlyTheMap) {
  Window win;
  win.Add("inform", WidgetKind::Label, 0, 0, 50, 50);
  OtherButtonDown(win.ui, 60, 70);
  OtherButtonDown(win.ui, 10, 10);
  EXPECT_EQ(win.clicks, (std::vector<std::string>{"map 70,90"}));
  EXPECT_EQ(win.ui.pointerX, 10);
  ShowMessageBox(win.ui, "Saved", "Save");
  OtherButtonDown(win.ui, 60, 70);
  OtherButtonDown(win.ui, kMessageOkLeft, kMessageOkTop);
  EXPECT_EQ(win.clicks.size(), 1u);
  EXPECT_TRUE(win.ui.messageBox.visible);
}

TEST(InputDispatch, DisabledWidgetSwallowsTheClickWithoutHandler) {
  Window win;
  win.Add("box", WidgetKind::Panel, 0, 0, 100, 100).enabled = false;
  MouseDown(win.ui, 10, 10);
  EXPECT_TRUE(win.clicks.empty());
}

TEST(InputDispatch, MessageBoxSwallowsClicksUntilOk) {
  Window win;
  win.Add("label", WidgetKind::Label, 0, 0, 800, 600);
  ShowMessageBox(win.ui, "Game saved", "SAVE GAME");
  MouseDown(win.ui, 5, 5);                                     // on the label, outside the box
  MouseDown(win.ui, kMessageBoxLeft + 5, kMessageBoxTop + 5);  // inside the box, not on OK
  MouseDown(win.ui, kMessageOkLeft - 1, kMessageOkTop);        // just left of OK
  EXPECT_TRUE(win.clicks.empty());
  EXPECT_TRUE(win.ui.messageBox.visible);
  MouseDown(win.ui, kMessageOkLeft, kMessageOkTop);
  EXPECT_FALSE(win.ui.messageBox.visible);
  EXPECT_TRUE(win.clicks.empty());  // the OK click itself goes nowhere else
  MouseDown(win.ui, 5, 5);
  EXPECT_EQ(win.clicks, (std::vector<std::string>{"label"}));
}

TEST(InputDispatch, MessageBoxClosesWithReturnAndHidesPointerMovesFromTheMap) {
  Window win;
  int moves = 0;
  win.ui.map.onMouseMove = [&moves](int, int) { ++moves; };
  ShowMessageBox(win.ui, "text", "title");
  PointerMoved(win.ui, 300, 20);
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(win.ui.pointerX, 300);  // the pointer query still follows
  EXPECT_TRUE(KeyPressed(win.ui, "Return"));
  EXPECT_FALSE(win.ui.messageBox.visible);
  PointerMoved(win.ui, 300, 20);
  EXPECT_EQ(moves, 1);
}

TEST(InputDispatch, TypedTextGoesToTheFocusedTextBoxOnly) {
  Window win;
  Widget& box = win.Add("Text1", WidgetKind::TextBox, 0, 0, 100, 20);
  TextTyped(win.ui, "lost");
  EXPECT_EQ(box.caption, "");
  MouseDown(win.ui, 5, 5);
  TextTyped(win.ui, "town\t1");
  EXPECT_EQ(box.caption, "town1");
  KeyPressed(win.ui, "Backspace");
  EXPECT_EQ(box.caption, "town");
}

// The window's keys are what the message box and a focused text box leave over; releases always arrive.
TEST(InputDispatch, KeysReachTheWindowUnlessABoxTakesThem) {
  Window win;
  std::vector<std::string> keys;
  win.ui.onKeyDown = [&keys](const std::string& k) { keys.push_back("down " + k); };
  win.ui.onKeyUp = [&keys](const std::string& k) { keys.push_back("up " + k); };
  Widget& box = win.Add("Text1", WidgetKind::TextBox, 0, 0, 100, 20);
  struct Case {
    const char* setup;  // "", "box" (text box focused), "message" (message box shown)
    const char* key;
    bool reachesWindow;
  } cases[] = {
      {"", "R", true},         {"", "Escape", true},         {"", "Left", true},
      {"box", "R", false},     {"box", "Left", false},       {"box", "F12", false},
      {"box", "Return", true}, {"box", "Escape", true},      {"box", "Backspace", false},
      {"message", "R", false}, {"message", "Escape", false}, {"message", "P", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setup) + " " + c.key);
    keys.clear();
    win.ui.focus = std::string(c.setup) == "box" ? &box : nullptr;
    if (std::string(c.setup) == "message") ShowMessageBox(win.ui, "text", "title");
    KeyPressed(win.ui, c.key);
    KeyReleased(win.ui, c.key);
    const std::vector<std::string> expected =
        c.reachesWindow ? std::vector<std::string>{std::string("down ") + c.key, std::string("up ") + c.key}
                        : std::vector<std::string>{std::string("up ") + c.key};
    EXPECT_EQ(keys, expected);
    win.ui.messageBox.visible = false;
  }
  box.visible = false;  // a hidden box has no focus to speak of
  win.ui.focus = &box;
  keys.clear();
  KeyPressed(win.ui, "R");
  EXPECT_EQ(keys, (std::vector<std::string>{"down R"}));
}

// The middle button holds the map: moves drag it by their distance until the release; pressed over a
// widget or under the message box it holds nothing, and the map never takes it as a click.
TEST(InputDispatch, TheMiddleButtonDragsTheMap) {
  Window win;
  std::vector<std::string> drags;
  win.ui.map.onDrag = [&drags](int dx, int dy) {
    drags.push_back(std::to_string(dx) + "," + std::to_string(dy));
  };
  win.Add("inform", WidgetKind::Label, 0, 0, 50, 50);
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 100, 100, MouseButton::Middle));
  Deliver(win.ui, PointerEvent(InputKind::Move, 110, 95));
  Deliver(win.ui, PointerEvent(InputKind::Move, 110, 95));
  Deliver(win.ui, PointerEvent(InputKind::Move, 20, 20));  // over the label: still dragging
  Deliver(win.ui, PointerEvent(InputKind::ButtonUp, 20, 20, MouseButton::Middle));
  Deliver(win.ui, PointerEvent(InputKind::Move, 200, 200));
  EXPECT_EQ(drags, (std::vector<std::string>{"10,-5", "-90,-75"}));
  EXPECT_TRUE(win.clicks.empty());
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 10, 10, MouseButton::Middle));  // on the label
  EXPECT_FALSE(win.ui.dragging);
  ShowMessageBox(win.ui, "text", "title");
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 100, 100, MouseButton::Middle));
  EXPECT_FALSE(win.ui.dragging);
  EXPECT_TRUE(win.clicks.empty());
}

// A press or release moves the pointer only when it lies elsewhere: a click on a button that hides itself
// does not then reach the map under it as a pointer move.
TEST(InputDispatch, APressOrReleaseWhereThePointerIsMovesNothing) {
  Window win;
  std::vector<std::string> moves;
  win.ui.map.onMouseMove = [&moves](int x, int y) {
    moves.push_back(std::to_string(x) + "," + std::to_string(y));
  };
  Widget& button = win.Add("savebutton", WidgetKind::Button, 0, 0, 50, 50);
  button.onClick = [&button] { button.visible = false; };
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 10, 10));
  Deliver(win.ui, PointerEvent(InputKind::ButtonUp, 10, 10));
  EXPECT_FALSE(button.visible);
  EXPECT_TRUE(moves.empty());
  Deliver(win.ui, PointerEvent(InputKind::ButtonUp, 20, 30));
  EXPECT_EQ(moves, (std::vector<std::string>{"30,50"}));
}

TEST(InputDispatch, TheWheelGoesToAListUnderThePointerElseToTheWindow) {
  Window win;
  std::vector<std::string> wheels;
  win.ui.onWheel = [&wheels](int n, bool shift) {
    wheels.push_back(std::to_string(n) + (shift ? " shift" : ""));
  };
  Widget& list = win.Add("loadlist", WidgetKind::FileList, 0, 0, 100, 4 + 2 * kListRowHeight);
  for (int i = 0; i < 5; ++i) list.items.push_back("g" + std::to_string(i));
  WheelMoved(win.ui, 10, 10, -1);
  WheelMoved(win.ui, 300, 300, -2, true);
  WheelMoved(win.ui, 300, 300, 1);
  ShowMessageBox(win.ui, "text", "title");
  WheelMoved(win.ui, 300, 300, 1);
  EXPECT_EQ(list.firstVisible, 1);
  EXPECT_EQ(wheels, (std::vector<std::string>{"-2 shift", "1"}));
}

// A list longer than its rows: the wheel brings the rest into view, never past either end, and a click
// then selects the entry under the pointer.
TEST(InputDispatch, TheWheelScrollsALongFileList) {
  Ui ui;
  Widget list;
  list.name = "loadlist";
  list.kind = WidgetKind::FileList;
  list.x = 100, list.y = 100, list.w = 200, list.h = 4 + 3 * kListRowHeight;
  for (int i = 0; i < 8; ++i) list.items.push_back("game" + std::to_string(i) + ".sav");
  Widget& l = ui.Add(list);
  ASSERT_EQ(VisibleRows(l), 3);
  WheelMoved(ui, 150, 110, -2);  // towards the player: further down the list
  EXPECT_EQ(l.firstVisible, 2);
  WheelMoved(ui, 150, 110, -10);
  EXPECT_EQ(l.firstVisible, 5) << "the last three entries fill the rows";
  MouseDown(ui, 150, 100 + 2 + 2 * kListRowHeight + 5);
  EXPECT_EQ(SelectedItem(l), "game7.sav");
  WheelMoved(ui, 150, 110, 10);
  EXPECT_EQ(l.firstVisible, 0);
  WheelMoved(ui, 10, 10, -1);  // not over the list
  EXPECT_EQ(l.firstVisible, 0);
  l.items.resize(2);
  WheelMoved(ui, 150, 110, -1);
  EXPECT_EQ(l.firstVisible, 0) << "a list that fits does not scroll";
}

// A see-through widget (a tip) only shows: clicks and pointer moves go to whatever lies under it.
TEST(InputDispatch, ASeeThroughWidgetTakesNothingFromWhatLiesUnderIt) {
  Window win;
  std::vector<std::string> moves;
  win.ui.map.onMouseMove = [&moves](int x, int y) {
    moves.push_back(std::to_string(x) + "," + std::to_string(y));
  };
  win.Add("under", WidgetKind::Button, 10, 10, 50, 20);
  Widget& tip = win.Add("tip", WidgetKind::Label, 0, 0, 100, 40);
  Widget& line = win.Add("tipline", WidgetKind::Label, 4, 4, 92, 16, &tip);
  tip.seeThrough = line.seeThrough = true;
  struct Case {
    int x, y;
    const char* expected;
  } cases[] = {{20, 15, "under"}, {80, 35, "map 90,55"}, {80, 10, "map 90,30"}};
  for (const Case& c : cases) {
    win.clicks.clear();
    Deliver(win.ui, PointerEvent(InputKind::ButtonDown, c.x, c.y));
    EXPECT_EQ(win.clicks, std::vector<std::string>{c.expected}) << c.x << "," << c.y;
  }
  EXPECT_EQ(WidgetAt(win.ui, 80, 10), nullptr);
  EXPECT_EQ(moves, (std::vector<std::string>{"90,55", "90,30"})) << "the moves onto the map's part";
}

// `onPress` hears every press of any button first, whatever then takes it; nothing else reaches it.
TEST(InputDispatch, EveryPressIsToldBeforeItGoesOn) {
  Window win;
  win.ui.onPress = [&win] { win.clicks.push_back("press"); };
  win.Add("label", WidgetKind::Label, 0, 0, 50, 50);
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 10, 10));
  Deliver(win.ui, PointerEvent(InputKind::ButtonUp, 10, 10));
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 60, 70, MouseButton::Right));
  Deliver(win.ui, PointerEvent(InputKind::ButtonDown, 60, 70, MouseButton::Middle));
  Deliver(win.ui, PointerEvent(InputKind::ButtonUp, 60, 70, MouseButton::Middle));
  Deliver(win.ui, PointerEvent(InputKind::Move, 20, 20));
  Deliver(win.ui, KeyEvent(InputKind::KeyDown, "R"));
  EXPECT_EQ(win.clicks, (std::vector<std::string>{"press", "label", "press", "map 70,90", "press"}));
}

}  // namespace
}  // namespace shell
