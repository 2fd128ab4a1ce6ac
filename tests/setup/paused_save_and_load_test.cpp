// Saving and loading while the game is paused: the pause is no part of a saved game, a loaded game runs,
// and a load that fails leaves the game paused as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "save_load_fixture.h"

namespace setup_test {
namespace {

TEST(PausedSaveAndLoad, TheSavedGameIsTheRunningOneAndLoadsRunning) {
  auto w = MakeWindow();
  w->BuildTown();
  w->c.Timer7->SetEnabled(true);
  w->Run(4000);  // the building notices run out
  ASSERT_FALSE(w->c.message.haber->visible);
  const std::string unpaused = w->Text();
  w->PressKey("P");
  w->Run(30000);
  w->SaveAs("paused");
  ASSERT_FALSE(w->ui.messageBox.visible) << w->ui.messageBox.text;
  EXPECT_EQ(FirstDifference(test_support::Slurp(w->folder / "paused.sav"), unpaused), "");
  // "Game saved" has its count; then the bar says PAUSED again.
  w->Run(4000);
  EXPECT_EQ(w->c.message.haber->caption, "PAUSED");

  w->Load("paused.sav");
  EXPECT_FALSE(w->game.paused);
  EXPECT_EQ(w->c.message.haber->caption, "Game loaded");
  for (shell::Timer* t : {w->c.Timer2, w->c.Timer7}) EXPECT_TRUE(t->Running()) << t->Name();
  const double tick = w->s.monthTick;
  w->Run(2000);
  EXPECT_EQ(w->s.monthTick, tick + 2);
  w->Run(4000);
  EXPECT_FALSE(w->c.message.haber->visible) << "the notice runs out and PAUSED does not come back";
}

TEST(PausedSaveAndLoad, AFailedLoadLeavesTheGamePaused) {
  auto w = MakeWindow();
  w->BuildTown();
  test_support::Spit(w->folder / "bad.sav", "1,2,3\r\n");
  w->PressKey("P");
  const std::string before = w->Text();
  w->Load("bad.sav");
  ASSERT_TRUE(w->ui.messageBox.visible);
  w->ClickMessageOk();
  w->Run(60000);
  EXPECT_TRUE(w->game.paused);
  EXPECT_FALSE(w->c.Timer2->Running());
  EXPECT_EQ(FirstDifference(w->Text(), before), "");
  EXPECT_EQ(w->c.message.haber->caption, "PAUSED");
  EXPECT_TRUE(w->c.message.haber->visible);
}

}  // namespace
}  // namespace setup_test
