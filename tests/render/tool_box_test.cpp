/*
 * Drives the build box of a fresh game window through simulated mouse clicks and checks what each
 * click changes: the current tool and its footprint, the name and price captions, the mode title,
 * the info panel, the build outline and the sound that was played. Every test makes its own window
 * with MakeGameWindow, so no state or recorded sound carries over between tests or table rows.
 * Clicks go through the window's input dispatch rather than calling handlers directly. A hidden
 * label, or one covered by another widget, therefore receives nothing, and two tests depend on
 * that.
 */
#include "render/tool_box.h"

#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace {

// Clicks the middle of a widget through the window's input dispatch, as the player would.
void ClickOn(test_support::GameWindow& w, const shell::Widget& target) {
  // Aims at the widget's centre in window coordinates, so the hit test decides which widget gets
  // the click. For a 20 x 10 label at (100, 50), the press lands on (110, 55).
  shell::MouseDown(w.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

TEST(ToolLabels, EachChoosesItsToolWithNameAndPrice) {
  struct Case {
    int index;
    int tool;
    const char* current;
    const char* price;
    int footprint;
  };
  // In every row the tool number is the label index plus one, so label 8 (Farm) selects tool 9.
  const Case cases[] = {
      {0, 1, "Current:House", "Price:10", 2},   {1, 2, "Current:Market", "Price:40", 2},
      {2, 3, "Current:School", "Price:75", 2},  {3, 4, "Current:Tavern", "Price:50", 2},
      {4, 5, "Current:Church", "Price:60", 2},  {5, 6, "Current:Doctor", "Price:40", 1},
      {6, 7, "Current:Demolish", "Price:-", 1}, {7, 8, "Current:Road", "Price:5", 1},
      {8, 9, "Current:Farm", "Price:30", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "command1(" << c.index << ")");
    // A new window for each row keeps platform.effects down to this row's single click.
    auto w = test_support::MakeGameWindow();
    ClickOn(*w, *w->game.controls.build.command1[static_cast<std::size_t>(c.index)]);
    EXPECT_EQ(w->game.state.currentTool, c.tool);
    EXPECT_EQ(w->game.controls.build.buildcurrent->caption, c.current);
    EXPECT_EQ(w->game.controls.build.buildprice->caption, c.price);
    EXPECT_EQ(w->game.state.toolFootprint, c.footprint);
    // Tool labels play sound2.wav, while the INFO and BUILD mode labels play sound1.wav.
    EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound2.wav"});
    // The mode title and the message bar are left alone.
    EXPECT_EQ(w->game.controls.build.Label4->caption, "BUILD MODE");
    EXPECT_FALSE(w->game.controls.Timer4->Enabled());
  }
}

TEST(ToolLabels, SilentWhenSoundEffectsAreOff) {
  auto w = test_support::MakeGameWindow();
  // Turning sound off mutes the click but still changes the tool.
  w->session.soundEffectsOn = 0;
  ClickOn(*w, *w->game.controls.build.command1[8]);
  EXPECT_EQ(w->game.state.currentTool, 9);
  EXPECT_TRUE(w->platform.effects.empty());
}

TEST(ToolLabels, LockedLabelsCannotBeClicked) {
  auto w = test_support::MakeGameWindow();
  render::HideLockedTools(w->game);
  // Presetting the Road tool (8) means any click that got through would show up as a changed tool.
  w->game.state.currentTool = 8;
  for (int i : {2, 3, 4, 5}) {
    shell::Widget& label = *w->game.controls.build.command1[static_cast<std::size_t>(i)];
    EXPECT_FALSE(label.visible);
    ClickOn(*w, label);
    EXPECT_EQ(w->game.state.currentTool, 8) << label.caption;
  }
  // A click that reaches no label plays no sound either.
  EXPECT_TRUE(w->platform.effects.empty());
  for (int i : {0, 1, 6, 7, 8})
    EXPECT_TRUE(w->game.controls.build.command1[static_cast<std::size_t>(i)]->visible);
}

TEST(InfoMode, ShowsThePanelAndHidesTheOutline) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  ClickOn(*w, *c.build.command1[8]);  // Farm: footprint 3
  w->ui.outline[0].visible = true;
  // Choosing Farm first gives a footprint of 3 and leaves an outline line shown. The cleared
  // effects then hold only the INFO click's sound.
  w->platform.effects.clear();
  ClickOn(*w, *c.build.inform);
  // Info mode uses tool 10, one past the nine label tools, with a single-tile footprint.
  EXPECT_EQ(w->game.state.currentTool, 10);
  EXPECT_EQ(w->game.state.toolFootprint, 1);
  EXPECT_TRUE(shell::IsShown(*c.tile.tileinfo));
  EXPECT_EQ(shell::WindowX(*c.tile.tileinfo), 642);
  EXPECT_EQ(shell::WindowY(*c.tile.tileinfo), 347);
  EXPECT_EQ(c.build.Label4->caption, "INFO MODE");
  EXPECT_EQ(c.build.buildcurrent->caption, "");
  EXPECT_EQ(c.build.buildprice->caption, "");
  EXPECT_EQ(c.message.haber->caption, "INFO MODE SELECTED");
  EXPECT_TRUE(c.Timer4->Enabled());
  for (const shell::OutlineLine& l : w->ui.outline) EXPECT_FALSE(l.visible);
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  // The panel lies over the tool labels: a click there reaches the panel, not Road.
  ClickOn(*w, *c.build.command1[7]);
  EXPECT_EQ(w->game.state.currentTool, 10);
}

TEST(BuildMode, AlwaysReturnsToTheRoad) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  ClickOn(*w, *c.build.command1[1]);  // Market
  ClickOn(*w, *c.build.inform);
  // Gives namlbl a caption, so the test can see BUILD clear it.
  c.build.namlbl->caption = "MARKET";
  w->platform.effects.clear();
  ClickOn(*w, *c.build.building);
  EXPECT_EQ(w->game.state.currentTool, 8);
  EXPECT_EQ(w->game.state.toolFootprint, 1);
  EXPECT_FALSE(shell::IsShown(*c.tile.tileinfo));
  EXPECT_TRUE(shell::IsShown(*c.build.Frame1));
  EXPECT_EQ(c.build.Label4->caption, "BUILD MODE");
  EXPECT_EQ(c.build.namlbl->caption, "");
  EXPECT_EQ(c.build.buildcurrent->caption, "Current:Road");
  EXPECT_EQ(c.build.buildprice->caption, "Price:5");
  // The caption ends in exactly two spaces.
  EXPECT_EQ(c.tile.buildsize->caption, "Effect area:  ");
  EXPECT_EQ(c.message.haber->caption, "BUILD MODE SELECTED");
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
}

TEST(InfoMode, AToolChosenWhileInfoIsShownKeepsTheInfoTitle) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  ClickOn(*w, *c.build.inform);
  // Calls ChooseTool with label index 1 directly, because the info panel covers the labels. The
  // tool changes to 2, but the info title and panel stay.
  render::ChooseTool(w->game, 1);  // Market, as if its label were still reachable
  EXPECT_EQ(w->game.state.currentTool, 2);
  EXPECT_EQ(c.build.Label4->caption, "INFO MODE");
  EXPECT_TRUE(shell::IsShown(*c.tile.tileinfo));
}

TEST(ModeLabels, SilentWhenSoundEffectsAreOff) {
  auto w = test_support::MakeGameWindow();
  w->session.soundEffectsOn = 0;
  ClickOn(*w, *w->game.controls.build.inform);
  // Neither mode label plays a sound when effects are off.
  ClickOn(*w, *w->game.controls.build.building);
  EXPECT_TRUE(w->platform.effects.empty());
}

}  // namespace
