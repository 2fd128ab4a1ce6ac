#pragma once
// Hints for a campaign mission or a puzzle, in three grades, from HINT in the goals box and from the hint
// key, each press the next: (1) the goal in figures against the town now and the time left, (2) what the
// mission's proven winning run builds, by kind and count, and the tax rate it ends on, read from the game
// that run wins with, (3) SHOW SOLUTION, which plays that run. Shown in the goals box.
#include "context/game.h"

namespace setup {

// The hint key, and HINT: the next grade's hint in the goals box (the last one stays); nothing outside
// the campaign and the puzzles.
void NextHint(context::Game& game);

// The goals box's hint button: HINT, or SHOW SOLUTION once the last hint is shown.
void HintButtonClicked(context::Game& game);

}  // namespace setup
