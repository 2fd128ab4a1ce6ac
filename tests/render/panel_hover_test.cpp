/*
 * Checks UpdatePanelHover, which reads the pointer position from the game state, stores a code for
 * the side-panel entry under it in panelHover (0 for none) and colours that entry's label yellow
 * and every other hover label black. HoverLabels gathers every label the table can light, and each
 * case checks all of them, so a stray highlight fails. Further tests check that the colour reverts
 * only when the window's timed update runs, that moving between entries leaves one label lit, and
 * that a hidden label is still lit.
 */
#include "render/panel_hover.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_window_fixture.h"

namespace {

// Every label the hover table can highlight.
std::vector<shell::Widget*> HoverLabels(context::Controls& c) {
  // The seer labels come first, then the single labels, then the command1 labels, in one flat
  // list.
  std::vector<shell::Widget*> all(c.side.seer.begin(), c.side.seer.end());
  all.insert(all.end(), {c.side.Statusreport, c.side.Command5, c.build.inform, c.build.building,
                         c.side.gmmenu, c.side.Label3});
  all.insert(all.end(), c.build.command1.begin(), c.build.command1.end());
  return all;
}

// code is the value panelHover must hold; 0 with a null label means the pointer is over no entry.
struct Case {
  int x, y;
  int code;
  const char* label;  // widget name, or null for none
};

TEST(UpdatePanelHover, HighlightsTheEntryUnderThePointer) {
  // The edge cases pin the command1(7) box (code 12) to x 645..707 and y from 351: x 644, x 708
  // and y 350 all give 0.
  const Case cases[] = {
      {712, 262, 0, nullptr},  // the gap between INFO and BUILD
      {708, 262, 0, nullptr},        {718, 262, 0, nullptr},        {707, 262, 9, "inform"},
      {700, 262, 9, "inform"},  // still on the INFO label, which reaches x 704
      {645, 351, 12, "command1(7)"}, {644, 351, 0, nullptr},        {707, 371, 12, "command1(7)"},
      {708, 371, 0, nullptr},        {645, 350, 0, nullptr},        {639, 351, 0, nullptr},
      {719, 351, 13, "command1(0)"}, {645, 139, 1, "seer(0)"},      {664, 139, 0, nullptr},
      {781, 154, 6, "seer(5)"},      {782, 154, 0, nullptr},        {700, 173, 7, "Statusreport"},
      {700, 235, 8, "Command5"},     {645, 253, 9, "inform"},       {779, 273, 10, "building"},
      {700, 517, 11, "gmmenu"},      {700, 571, 21, "Label3"},      {700, 500, 0, nullptr},
      {779, 499, 20, "command1(6)"}, {645, 383, 14, "command1(8)"}, {719, 403, 15, "command1(1)"},
      {700, 415, 16, "command1(4)"}, {720, 435, 17, "command1(2)"}, {645, 467, 18, "command1(5)"},
      {779, 447, 19, "command1(3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer " << c.x << "," << c.y);
    // A fresh window per case, so no label is still yellow from the case before.
    auto w = test_support::MakeGameWindow();
    w->game.state.pointerX = c.x;
    w->game.state.pointerY = c.y;
    render::UpdatePanelHover(w->game);
    EXPECT_EQ(w->game.state.panelHover, c.code);
    for (shell::Widget* l : HoverLabels(w->game.controls)) {
      // Labels are matched by name, so a label is lit only when its name equals the case's label
      // string.
      bool lit = c.label != nullptr && l->name == c.label;
      EXPECT_EQ(l->textColour, lit ? shell::kYellow : shell::kBlack) << l->name;
    }
  }
}

// Works through the window's run loop rather than calling UpdatePanelHover directly: after the
// pointer leaves, the label must stay yellow through 24 steps and turn black on the 25th.
TEST(UpdatePanelHover, LeavingThePanelTurnsTheLabelBlackAtTheNextTick) {
  auto w = test_support::MakeGameWindow();
  shell::Widget* road = w->game.controls.build.command1[7];
  w->PointerAt(660, 360);
  w->Run(25);
  EXPECT_EQ(road->textColour, shell::kYellow);
  w->PointerAt(300, 360);
  w->Run(24);
  EXPECT_EQ(road->textColour, shell::kYellow);
  w->Run(1);
  EXPECT_EQ(road->textColour, shell::kBlack);
  EXPECT_EQ(w->game.state.panelHover, 0);
}

// y 390 falls in the command1(8) entry (code 14 in the table), so the command1(7) label must lose
// its yellow when the next entry gains it.
TEST(UpdatePanelHover, MovingBetweenEntriesKeepsOneHighlight) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  w->game.state.pointerX = 660;
  w->game.state.pointerY = 360;
  render::UpdatePanelHover(w->game);
  w->game.state.pointerY = 390;
  render::UpdatePanelHover(w->game);
  EXPECT_EQ(c.build.command1[7]->textColour, shell::kBlack);
  EXPECT_EQ(c.build.command1[8]->textColour, shell::kYellow);
}

// The hit test goes by position, not by visibility: the hidden command1(2) label still takes code
// 17 and turns yellow.
TEST(UpdatePanelHover, FollowsThePointerOverAHiddenLabel) {
  auto w = test_support::MakeGameWindow();
  shell::Widget* school = w->game.controls.build.command1[2];
  school->visible = false;
  w->game.state.pointerX = 740;
  w->game.state.pointerY = 420;
  render::UpdatePanelHover(w->game);
  EXPECT_EQ(w->game.state.panelHover, 17);
  EXPECT_EQ(school->textColour, shell::kYellow);
}

}  // namespace
