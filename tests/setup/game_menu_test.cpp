/*
 * Drives the game menu, the information box and the demonstration banner through simulated mouse
 * presses at each target's centre. It checks what each press shows, hides, plays or closes. The
 * sound effects and music commands collect in the fixture's platform record and are compared
 * exactly, so one extra effect or command fails a test. Each test builds a new window.
 */
#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace {

// Presses at the target's centre in window coordinates: a widget at (640, 512) sized 145x34 is
// pressed at (712, 529). The UI decides which widget takes the press, so a hidden target receives
// nothing.
void ClickOn(test_support::GameWindow& w, const shell::Widget& target) {
  shell::MouseDown(w.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

TEST(GameMenu, OpensWithAClickAndClosesWithX) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  // Moving the menu away beforehand shows that opening puts it back at (250, 210).
  c.menu.gamemenu->x = 0;  // wherever it was, it opens at its place
  ClickOn(*w, *c.side.gmmenu);
  EXPECT_TRUE(shell::IsShown(*c.menu.gamemenu));
  EXPECT_EQ(shell::WindowX(*c.menu.gamemenu), 250);
  EXPECT_EQ(shell::WindowY(*c.menu.gamemenu), 210);
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  ClickOn(*w, *c.menu.gmClose);
  EXPECT_FALSE(shell::IsShown(*c.menu.gamemenu));
  EXPECT_FALSE(w->ui.closeRequested);
}

TEST(GameMenu, SilentWhenSoundEffectsAreOff) {
  auto w = test_support::MakeGameWindow();
  // With effects off the same clicks still work; only the effect record stays empty.
  w->session.soundEffectsOn = 0;
  ClickOn(*w, *w->game.controls.side.gmmenu);
  ClickOn(*w, *w->game.controls.menu.gmQuit);
  EXPECT_TRUE(w->platform.effects.empty());
  EXPECT_TRUE(w->ui.closeRequested);
}

TEST(GameMenu, QuitStopsTheMusicAndClosesTheWindow) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  ClickOn(*w, *c.side.gmmenu);
  ClickOn(*w, *c.menu.gmQuit);
  // Two effects are expected: one for opening the menu and one for QUIT GAME.
  EXPECT_EQ(w->platform.effects, (std::vector<std::string>{"sound1.wav", "sound1.wav"}));
  EXPECT_EQ(w->platform.musicCommands, std::vector<std::string>{"close canyon"});
  EXPECT_TRUE(w->ui.closeRequested);
  // Nothing of the closed window runs any more.
  EXPECT_EQ(shell::NextDueTime(w->timers), -1);
}

// The quit button is pressed while its panel is hidden, so the press must not reach it.
TEST(GameMenu, QuitCannotBeReachedWhileTheMenuIsHidden) {
  auto w = test_support::MakeGameWindow();
  ClickOn(*w, *w->game.controls.menu.gmQuit);
  EXPECT_FALSE(w->ui.closeRequested);
}

TEST(InformationBox, OkHidesIt) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  c.info.bilgi->visible = true;
  ClickOn(*w, *c.info.bilgiOk);
  EXPECT_FALSE(shell::IsShown(*c.info.bilgi));
}

TEST(DemonstrationBanner, EitherLineEndsTheDemonstration) {
  // Runs once for each banner line; both must stop demoTimer, close the music and request the
  // close.
  for (bool firstLine : {true, false}) {
    auto w = test_support::MakeGameWindow();
    context::Controls& c = w->game.controls;
    c.bars.Frame20->visible = true;
    c.demoTimer->SetEnabled(true);
    ClickOn(*w, firstLine ? *c.bars.bannerEnd : *c.bars.bannerTitle);
    EXPECT_FALSE(c.demoTimer->Enabled());
    EXPECT_EQ(w->platform.musicCommands, std::vector<std::string>{"close canyon"});
    EXPECT_TRUE(w->ui.closeRequested);
  }
}

}  // namespace
