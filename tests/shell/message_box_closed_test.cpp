// The window hears when its message box goes away, whatever closes it, and only then: what stays open in
// front of a game can hold its time (window/menu_hold.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/toolkit/ui.h"

namespace shell {
namespace {

TEST(MessageBoxClosed, TheWindowHearsOfEachWayTheBoxCloses) {
  struct Case {
    const char* what;
    std::function<void(Ui&)> act;
    int closings;  // how often the window heard of it
  };
  const Case cases[] = {
      {"OK", [](Ui& ui) { MouseDown(ui, kMessageOkLeft, kMessageOkTop); }, 1},
      {"Return", [](Ui& ui) { KeyPressed(ui, "Return"); }, 1},
      {"Escape", [](Ui& ui) { KeyPressed(ui, "Escape"); }, 1},
      {"Space", [](Ui& ui) { KeyPressed(ui, "Space"); }, 1},
      {"a click in the box beside OK", [](Ui& ui) { MouseDown(ui, kMessageOkLeft - 1, kMessageOkTop); }, 0},
      {"another key", [](Ui& ui) { KeyPressed(ui, "P"); }, 0},
      {"the right button on OK", [](Ui& ui) { OtherButtonDown(ui, kMessageOkLeft, kMessageOkTop); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui ui;
    int closings = 0;
    ui.onMessageBoxClosed = [&] {
      EXPECT_FALSE(ui.messageBox.visible) << "told once it is gone";
      ++closings;
    };
    ShowMessageBox(ui, "Could not save town.sav: disk full", "Save Error");
    c.act(ui);
    EXPECT_EQ(closings, c.closings);
    EXPECT_EQ(ui.messageBox.visible, c.closings == 0);
  }
  // With no box up, Return and a click where OK would be are the window's own.
  Ui ui;
  int closings = 0;
  ui.onMessageBoxClosed = [&closings] { ++closings; };
  KeyPressed(ui, "Return");
  MouseDown(ui, kMessageOkLeft, kMessageOkTop);
  EXPECT_EQ(closings, 0);
}

}  // namespace
}  // namespace shell
