/*
 * Places and fills two mission widgets held in `game.controls`: the result panel, with its words
 * from ResultText and a solution button for failed missions, and the puzzle goal bar, whose
 * caption PuzzleProgressText rewrites on every ShowGoalProgress call.
 */
#include "render/mission_panels.h"

#include "render/texts.h"

namespace render {

namespace {

constexpr int kResultLeft = 200;
constexpr int kResultTop = 200;
constexpr int kGoalBarLeft = 100;
constexpr int kGoalBarTop = 560;

}  // namespace

void ShowResultPanel(context::Game& game, context::Result result) {
  context::Controls& c = game.controls;
  c.result.mscompCaption->caption = ResultText(result);
  c.result.mscompfrm->x = kResultLeft;
  c.result.mscompfrm->y = kResultTop;
  c.result.mscompfrm->visible = true;
  // After a failed mission or puzzle its proven winning run can be watched.
  c.result.mscompSolution->visible =
      result == context::Result::failed && core::IsMissionMode(game.session.gameMode);
  // Enabled on every call, whether it is shown or not.
  c.result.mscompSolution->enabled = true;
}

void ShowGoalBar(context::Game& game, bool shown) {
  shell::Widget& bar = *game.controls.bars.Frame21;
  // Only a shown bar is moved; hiding it leaves its position as it was.
  if (shown) {
    bar.x = kGoalBarLeft;
    bar.y = kGoalBarTop;
  }
  bar.visible = shown;
}

void ShowGoalProgress(context::Game& game, int puzzle, double current) {
  game.controls.bars.goalCaption->caption = PuzzleProgressText(puzzle, current);
}

}  // namespace render
