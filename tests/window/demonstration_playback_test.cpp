// The demonstration played in its game window: one action of the script a second, refused actions and
// all, silent, at the normal speed, then its notice and the way back to the front end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "construction/apply_tool.h"
#include "support/test_game.h"
#include "window/opening.h"

namespace {

using testing_support::TestGame;

// The demonstration's game window as "DEMO GAME" opens it, the pointer resting in the middle of the map.
struct Demonstration {
  std::unique_ptr<TestGame> t = testing_support::MakeTestGame();
  core::GameState& s = t->game.state;
  context::Controls& c = t->game.controls;

  Demonstration() {
    t->session.gameMode = 16;
    t->session.currentYear = 1715;
    t->session.mapSize = 28;
    t->session.landFertility = 1.2;
    t->session.newMapPending = 1;
    t->platform.pointerX = 400;
    t->platform.pointerY = 300;
    window::OpenGameWindow(t->game);
  }

  // Lets the window's timers run until the script has taken `step` steps.
  void RunToStep(int step) { shell::AdvanceTo(t->timers, step * 1000); }
  double Code(int x, int y) const { return s.tileCode(x, y); }
};

std::unique_ptr<Demonstration> Start() {
  return std::make_unique<Demonstration>();
}

TEST(DemonstrationPlayback, BuildsTheTownOneActionASecond) {
  auto d = Start();
  struct Case {
    int afterStep;
    int x, y;
    double code;
  };
  // Reference tiles of the footprints: a market's origin is 21, a residence's 11, a school's 31, a
  // church's 51, a farm's 81; a doctor is 6 and a road 7.
  for (Case c :
       {Case{9, 18, 18, 7}, {9, 18, 19, 0},   {10, 18, 19, 7},   {11, 19, 11, 11}, {11, 19, 13, 0},
        {32, 23, 18, 7},    {36, 21, 17, 11}, {39, 20, 1, 81},   {39, 16, 13, 0},  {40, 16, 13, 21},
        {40, 17, 14, 24},   {72, 10, 18, 7},  {74, 16, 15, 51},  {80, 16, 11, 31}, {96, 20, 8, 11},
        {97, 24, 13, 6},    {100, 9, 15, 6},  {103, 16, 17, 31}, {104, 20, 4, 0},  {105, 20, 4, 81}}) {
    d->RunToStep(c.afterStep);
    ASSERT_EQ(d->s.demoStep, c.afterStep);
    EXPECT_EQ(d->Code(c.x, c.y), c.code) << "(" << c.x << ", " << c.y << ") after step " << c.afterStep;
  }
  // Clicks on the map only ever showed tile information: the player's tool stays the information tool.
  EXPECT_EQ(d->s.currentTool, 10);
}

TEST(DemonstrationPlayback, ARefusedActionLeavesTheMapAndTheScriptGoesOn) {
  auto d = Start();
  d->c.Timer2->SetEnabled(false);  // the treasury moves only by the script's actions
  // A road already lies where the first residence would stand.
  d->s.demoTool = 8;
  d->s.cursorTileX = 20;
  d->s.cursorTileY = 12;
  construction::ApplyTool(d->t->game);
  d->RunToStep(10);
  const double gold = d->s.gold, nextId = d->s.nextBuildingId;
  d->RunToStep(11);
  EXPECT_EQ(d->Code(19, 11), 0);
  EXPECT_EQ(d->Code(20, 12), 7);
  EXPECT_EQ(d->s.nextBuildingId, nextId);
  EXPECT_EQ(d->c.message.haber->caption, "Area is not empty");
  EXPECT_EQ(d->s.gold, gold);
  d->RunToStep(12);
  EXPECT_EQ(d->Code(19, 13), 11);
}

TEST(DemonstrationPlayback, NoSoundEffectsNormalSpeedAndNoInformationBox) {
  auto d = Start();
  d->s.gameSpeed = 16;
  d->c.info.bilgi->visible = true;
  d->RunToStep(1);
  EXPECT_EQ(d->t->session.soundEffectsOn, 0);
  EXPECT_EQ(d->s.gameSpeed, 25);
  EXPECT_FALSE(d->c.info.bilgi->visible);
  // An event box that opens during the show is gone again at the next step.
  d->t->session.soundEffectsOn = 1;
  d->c.info.bilgi->visible = true;
  d->RunToStep(2);
  EXPECT_FALSE(d->c.info.bilgi->visible);
  d->RunToStep(40);
  EXPECT_EQ(d->Code(16, 13), 21);
  EXPECT_EQ(d->t->platform.effects, std::vector<std::string>{});
}

TEST(DemonstrationPlayback, EndsWithTheNoticeAndTheReturnToTheFrontEnd) {
  auto d = Start();
  d->RunToStep(114);
  EXPECT_NE(d->c.message.haber->caption, "End of demonstration");
  d->RunToStep(115);
  EXPECT_EQ(d->c.message.haber->caption, "End of demonstration");
  EXPECT_TRUE(d->c.Timer4->Enabled());
  d->RunToStep(116);
  EXPECT_TRUE(shell::IsShown(*d->c.message.haber));
  d->RunToStep(134);
  EXPECT_FALSE(d->t->ui.closeRequested);
  EXPECT_TRUE(d->c.demoTimer->Enabled());
  const std::size_t commands = d->t->platform.musicCommands.size();
  d->RunToStep(135);
  EXPECT_TRUE(d->t->ui.closeRequested);
  EXPECT_FALSE(d->c.demoTimer->Enabled());
  // The music of the demonstration stops with it.
  ASSERT_EQ(d->t->platform.musicCommands.size(), commands + 1);
  EXPECT_EQ(d->t->platform.musicCommands.back(), "close canyon");
  EXPECT_EQ(d->s.demoStep, 135);
}

}  // namespace
