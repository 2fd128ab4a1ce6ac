/*
 * Drives the puzzle list screen. It shows the list with each puzzle's mark. It borders the label
 * under the pointer and puts that puzzle's goal text beside the list. On a click it starts the
 * puzzle through the new-game choice and the hand-over to the game window.
 */
#include "frontend/puzzle_list.h"

#include "frontend/layout.h"
#include "frontend/navigation.h"
#include "render/texts.h"
#include "setup/hand_over.h"

namespace frontend {

void ShowPuzzleList(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  for (std::size_t i = 0; i < c.puzzleMark.size(); ++i)
    c.puzzleMark[i]->picture = frontEnd.session.puzzleSolved[i] == 1 ? "tick" : "dot";
  Centre(*c.puzzleList);
  c.puzzleList->visible = true;
}

void PointPuzzle(FrontEnd& frontEnd, int puzzle) {
  Controls& c = frontEnd.controls;
  const auto index = static_cast<std::size_t>(puzzle - 1);
  for (std::size_t i = 0; i < c.puzzleLabel.size(); ++i)
    if (i != index) c.puzzleLabel[i]->border = false;
  c.puzzleGoal->caption = render::PuzzleGoalText(puzzle);
  c.puzzleGoal->border = true;
  // The click sounds only when the pointer enters a label that is not already bordered, so moving
  // about within one label stays silent.
  if (!c.puzzleLabel[index]->border) {
    c.puzzleLabel[index]->border = true;
    PlayClick(frontEnd);
  }
}

void PuzzleClicked(FrontEnd& frontEnd, int puzzle) {
  PlayClick(frontEnd);
  if (!setup::ApplyNewGameChoice(frontEnd.session, {setup::NewGameKind::Puzzle, puzzle})) return;
  StartHandOver(frontEnd, *frontEnd.controls.puzzleList, *frontEnd.controls.Timer2);
}

}  // namespace frontend
