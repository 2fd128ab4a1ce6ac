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

// Sets what the choice hands over on top of the values already in the session: mode, year, the map size
// and fertility the choice fixes, and the start-up flags the game window's opening reads. Open play keeps
// the map size, fertility and money level chosen on the open-play screen, a puzzle keeps the fertility.
// A mission number outside 1..10 is a programming error and leaves the session untouched (returns false).
bool ApplyNewGameChoice(core::Session& session, NewGameChoice choice);

// The same choice made without the front end: first the defaults the front end sets when it opens, then
// ApplyNewGameChoice.
bool HandOverNewGame(core::Session& session, NewGameChoice choice);

}  // namespace setup
