#pragma once
// What the front end hands over to the game window when the player chooses a way to play. The command
// line's --new-game makes the same choice without the front end, so both go through here.
#include "core/session.h"

namespace setup {

enum class NewGameKind { Open, Demo, Puzzle, Campaign };

struct NewGameChoice {
  NewGameKind kind = NewGameKind::Open;
  int mission = 0;  // 1..10 for puzzle and campaign missions
};

inline constexpr int kMissionCount = 10;

// Sets the process-wide values as the front end does when it opens and then when the choice is made:
// mode, year, map size, fertility and the start-up flags the game window's opening reads.
// A mission number outside 1..10 is a programming error and leaves the session untouched (returns false).
bool HandOverNewGame(core::Session& session, NewGameChoice choice);

}  // namespace setup
