// "GOALS" in the game window's side panel: the goals of the game being played, in the information box.
#include "render/goals_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_window_fixture.h"

namespace render {
namespace {

// Presses the mouse at the centre of the side panel's Label3, converted to window coordinates.
void ClickGoals(test_support::GameWindow& w) {
  shell::Widget& goals = *w.game.controls.side.Label3;
  shell::MouseDown(w.ui, shell::WindowX(goals) + goals.w / 2, shell::WindowY(goals) + goals.h / 2);
}

TEST(GoalsBox, TextByGameMode) {
  struct Case {
    int gameMode;
    std::string text;  // for puzzles: a part the hint must contain
  };
  // Only the caption's start is compared, because figures may follow the mission's words.
  const Case exact[] = {
      {1, " Mission 1 : 500 people and 1500 food in two years"},
      {2, " Mission 2 : 1000 people, 2500 golds and religion rating > 75% in two years"},
      {7, " Mission 7 : 1000 people,all the residences are apartments and all ratings > 90 in two years"},
      {10, " Mission 10 : 1250 people"},
      {15, " Open play : There are no goals in open play mode"},
  };
  for (const Case& c : exact) {
    auto w = test_support::MakeGameWindow();
    w->session.gameMode = c.gameMode;
    ClickGoals(*w);
    // The mission's own words come first; its figures follow below them (tests/window/hints_test.cpp).
    EXPECT_EQ(GoalsText(c.gameMode), c.text);
    EXPECT_EQ(w->game.controls.info.bilgilabel->caption.substr(0, c.text.size()), c.text) << c.gameMode;
  }
  // For these puzzle modes only parts of the hint are checked, plus the phrase "every second".
  const Case puzzles[] = {
      {20, "Goal: 60 people"},
      {22, "Goal: 1600 golds in one year"},
      {29, "Goal: 2000 golds in one year"},
  };
  for (const Case& c : puzzles) {
    auto w = test_support::MakeGameWindow();
    w->session.gameMode = c.gameMode;
    ClickGoals(*w);
    const std::string& text = w->game.controls.info.bilgilabel->caption;
    EXPECT_NE(text.find(c.text), std::string::npos) << c.gameMode << ": " << text;
    EXPECT_NE(text.find("every second"), std::string::npos) << c.gameMode;
  }
}

TEST(GoalsBox, ShownAtItsPlaceWithTheClickSoundWhenEffectsAreOn) {
  // The click sound is played only when soundEffectsOn is 1; with 0 no effect is recorded.
  for (int effectsOn : {1, 0}) {
    auto w = test_support::MakeGameWindow();
    w->session.gameMode = 4;
    w->session.soundEffectsOn = effectsOn;
    // The box starts at 10,20, so the test can see the click move it to 200,200.
    w->game.controls.info.bilgi->x = 10;
    w->game.controls.info.bilgi->y = 20;
    ClickGoals(*w);
    shell::Widget& box = *w->game.controls.info.bilgi;
    EXPECT_TRUE(shell::IsShown(box)) << effectsOn;
    EXPECT_EQ(box.x, 200);
    EXPECT_EQ(box.y, 200);
    EXPECT_EQ(w->platform.effects,
              effectsOn == 1 ? std::vector<std::string>{"sound1.wav"} : std::vector<std::string>{})
        << effectsOn;
  }
}

TEST(GoalsBox, TheDemonstrationKeepsThePreviousText) {
  auto w = test_support::MakeGameWindow();
  w->session.gameMode = core::kDemonstrationMode;
  w->game.controls.info.bilgilabel->caption = "an earlier notice";
  ClickGoals(*w);
  EXPECT_EQ(w->game.controls.info.bilgilabel->caption, "an earlier notice");
  EXPECT_TRUE(shell::IsShown(*w->game.controls.info.bilgi));
  // In the demonstration GoalsText has no value, so the click shows the box but keeps whatever
  // caption it already held.
  EXPECT_FALSE(GoalsText(core::kDemonstrationMode).has_value());
}

}  // namespace
}  // namespace render
