// The tool labels' tip in a real game window, driven by the window's own timers: it shows after the
// pointer rests half a second on a label or on a locked tool's place, goes when the pointer leaves, at a
// click and in INFO mode, lets clicks through to what lies under it, and changes nothing the game saves.
#include "render/tool_tip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/game_file.h"
#include "render/tool_box.h"
#include "support/town_window.h"

namespace {

using Lines = std::vector<std::string>;
using test_support::TownWindow;

shell::Widget& Label(TownWindow& w, core::Tool tool) {
  return *w.game.controls.build.command1[static_cast<std::size_t>(tool) - 1];
}

// The pointer moves to a window pixel: the move event, and where the pointer query finds it.
void MoveTo(TownWindow& w, int x, int y) {
  w.PointerAt(x, y);
  shell::Deliver(w.ui, shell::PointerEvent(shell::InputKind::Move, x, y));
}

void MoveOnto(TownWindow& w, const shell::Widget& label, int dx = 0) {
  MoveTo(w, shell::WindowX(label) + label.w / 2 + dx, shell::WindowY(label) + label.h / 2);
}

void ClickAt(TownWindow& w, int x, int y) {
  MoveTo(w, x, y);
  shell::Deliver(w.ui, shell::PointerEvent(shell::InputKind::ButtonDown, x, y));
  shell::Deliver(w.ui, shell::PointerEvent(shell::InputKind::ButtonUp, x, y));
}

const shell::Widget& Tip(const TownWindow& w) {
  return *w.game.controls.build.tooltip;
}

// The lines the tip shows; none while it is hidden.
Lines Shown(const TownWindow& w) {
  Lines lines;
  if (!shell::IsShown(Tip(w))) return lines;
  for (const shell::Widget* line : w.game.controls.build.tooltipLine)
    if (shell::IsShown(*line)) lines.push_back(line->caption);
  return lines;
}

Lines LinesOf(const TownWindow& w, core::Tool tool, bool locked = false) {
  return render::ToolTipLines(w.session, tool, locked);
}

// The code of the tile the last press on the map picked.
double CodeUnderCursor(const TownWindow& w) {
  return w.s.tileCode(static_cast<int>(w.s.cursorTileX), static_cast<int>(w.s.cursorTileY));
}

// A window whose pointer has rested `ms` on the label of `tool`.
std::unique_ptr<TownWindow> RestedOn(core::Tool tool, int ms) {
  auto w = test_support::MakeTownWindow();
  MoveOnto(*w, Label(*w, tool));
  w->Run(ms);
  return w;
}

// ---- Showing

TEST(ToolTip, ShowsBesideTheLabelAfterHalfASecondAtRest) {
  for (core::Tool tool : {core::Tool::road, core::Tool::market, core::Tool::farm, core::Tool::demolish}) {
    SCOPED_TRACE(static_cast<int>(tool));
    auto w = RestedOn(tool, 450);
    EXPECT_EQ(Shown(*w), Lines{}) << "not before the half second";
    w->Run(100);
    EXPECT_EQ(Shown(*w), LinesOf(*w, tool));
    // Beside its label, over the map left of the side panel.
    const shell::Widget& label = Label(*w, tool);
    const shell::Widget& tip = Tip(*w);
    EXPECT_LE(tip.x + tip.w, shell::WindowX(*w->game.controls.side.sidePanel));
    EXPECT_LE(tip.y, shell::WindowY(label));
    EXPECT_GE(tip.y + tip.h, shell::WindowY(label) + label.h);
    EXPECT_LE(tip.y + tip.h, shell::kLayoutHeight);
  }
}

TEST(ToolTip, AMoveOnTheLabelStartsTheWaitAgain) {
  auto w = RestedOn(core::Tool::market, 300);
  MoveOnto(*w, Label(*w, core::Tool::market), 3);
  w->Run(300);
  EXPECT_EQ(Shown(*w), Lines{});
  w->Run(250);
  EXPECT_EQ(Shown(*w), LinesOf(*w, core::Tool::market));
  // Once shown, it stays while the pointer moves on the label.
  MoveOnto(*w, Label(*w, core::Tool::market), -3);
  w->Run(100);
  EXPECT_EQ(Shown(*w), LinesOf(*w, core::Tool::market));
}

TEST(ToolTip, ALockedToolsPlaceNamesThePopulationThatBringsIt) {
  for (core::Tool tool : {core::Tool::church, core::Tool::school, core::Tool::doctor, core::Tool::tavern}) {
    SCOPED_TRACE(static_cast<int>(tool));
    auto w = test_support::MakeTownWindow();
    render::HideLockedTools(w->game);
    MoveOnto(*w, Label(*w, tool));
    w->Run(450);
    EXPECT_EQ(Shown(*w), Lines{});
    w->Run(100);
    ASSERT_EQ(Shown(*w), LinesOf(*w, tool, true));
    EXPECT_EQ(Shown(*w).size(), 2u);
    // Unlocked under the pointer, the place is the label's: its own tip follows after a rest.
    Label(*w, tool).visible = true;
    w->Run(25);
    EXPECT_EQ(Shown(*w), Lines{});
    w->Run(550);
    EXPECT_EQ(Shown(*w), LinesOf(*w, tool));
  }
}

TEST(ToolTip, TheDemonstrationsLockedPlacesShowNothing) {
  auto w = test_support::MakeTownWindow();
  w->session.gameMode = core::kDemonstrationMode;
  render::HideLockedTools(w->game);
  MoveOnto(*w, Label(*w, core::Tool::church));
  w->Run(1000);
  EXPECT_EQ(Shown(*w), Lines{});
}

// ---- Going

TEST(ToolTip, GoesWhenThePointerLeavesAndComesForTheNextLabel) {
  auto w = RestedOn(core::Tool::road, 600);
  ASSERT_EQ(Shown(*w), LinesOf(*w, core::Tool::road));
  MoveTo(*w, 300, 300);
  w->Run(25);
  EXPECT_EQ(Shown(*w), Lines{});
  MoveOnto(*w, Label(*w, core::Tool::farm));
  w->Run(450);
  EXPECT_EQ(Shown(*w), Lines{});
  w->Run(100);
  EXPECT_EQ(Shown(*w), LinesOf(*w, core::Tool::farm));
}

TEST(ToolTip, AClickSendsItAwayUntilThePointerHasLeftTheLabel) {
  auto w = RestedOn(core::Tool::market, 600);
  ASSERT_EQ(Shown(*w), LinesOf(*w, core::Tool::market));
  const shell::Widget& label = Label(*w, core::Tool::market);
  ClickAt(*w, shell::WindowX(label) + label.w / 2, shell::WindowY(label) + label.h / 2);
  EXPECT_EQ(Shown(*w), Lines{});
  EXPECT_EQ(w->s.currentTool, static_cast<int>(core::Tool::market)) << "the click chose the tool";
  w->Run(2000);
  EXPECT_EQ(Shown(*w), Lines{}) << "resting on after the click";
  MoveTo(*w, 300, 300);
  w->Run(50);
  MoveOnto(*w, label);
  w->Run(550);
  EXPECT_EQ(Shown(*w), LinesOf(*w, core::Tool::market));
}

TEST(ToolTip, GoesInInfoModeAndComesBackInBuildMode) {
  auto w = RestedOn(core::Tool::farm, 600);
  ASSERT_EQ(Shown(*w), LinesOf(*w, core::Tool::farm));
  w->PressKey("I");
  w->Run(25);
  EXPECT_EQ(Shown(*w), Lines{});
  w->Run(2000);
  EXPECT_EQ(Shown(*w), Lines{}) << "the information panel covers the label";
  w->PressKey("F");
  w->Run(600);
  EXPECT_EQ(Shown(*w), LinesOf(*w, core::Tool::farm));
}

// ---- Taking nothing

TEST(ToolTip, AClickOnTheTipReachesTheMapUnderIt) {
  auto w = RestedOn(core::Tool::market, 600);
  ASSERT_EQ(Shown(*w), LinesOf(*w, core::Tool::market));
  const shell::Widget& tip = Tip(*w);
  const int x = tip.x + 24, y = tip.y + tip.h / 2;  // on the tip's second line
  EXPECT_EQ(shell::WidgetAt(w->ui, x, y), nullptr) << "the map lies under the tip there";
  w->s.currentTool = static_cast<int>(core::Tool::road);
  MoveTo(*w, x, y);
  ASSERT_TRUE(shell::IsShown(tip)) << "the pointer ticks have not seen it leave the label yet";
  ClickAt(*w, x, y);
  // The same press in a window with no tip builds the same road.
  auto plain = test_support::MakeTownWindow();
  plain->s.currentTool = static_cast<int>(core::Tool::road);
  ClickAt(*plain, x, y);
  ASSERT_EQ(CodeUnderCursor(*plain), 7);
  EXPECT_EQ(w->s.cursorTileX, plain->s.cursorTileX);
  EXPECT_EQ(w->s.cursorTileY, plain->s.cursorTileY);
  EXPECT_EQ(CodeUnderCursor(*w), 7);
}

TEST(ToolTip, ChangesNothingTheGameSaves) {
  auto w = RestedOn(core::Tool::school, 100);
  render::HideLockedTools(w->game);
  w->Run(25);
  const std::string before = persistence::GameFileText(w->s, w->session);
  w->Run(600);
  ASSERT_EQ(Shown(*w), LinesOf(*w, core::Tool::school, true));
  EXPECT_EQ(persistence::GameFileText(w->s, w->session), before);
}

}  // namespace
