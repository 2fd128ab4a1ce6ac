#pragma once
// The puzzle list: ten missions, each with a green tick once solved and a black dot until then.
#include "frontend/front_end.h"

namespace frontend {

// "PUZZLE PLAY", and the return after a puzzle: the marks from the solved flags, the list centred.
void ShowPuzzleList(FrontEnd& frontEnd);
// The pointer came onto puzzle label N (1..10): its border, and its goal beside the list, until the
// pointer comes onto another.
void PointPuzzle(FrontEnd& frontEnd, int puzzle);
// A click on puzzle label N (1..10) starts it.
void PuzzleClicked(FrontEnd& frontEnd, int puzzle);

}  // namespace frontend
