#pragma once
// The proven winning runs shipped with the game (the assets' solutions folder): each campaign mission's
// and each puzzle's, the continuation files the continuing missions' runs start from, and the town each
// run wins with.
#include <string>

namespace setup {

// The run of a campaign mission's or a puzzle's game mode ("campaign03.txt", "puzzle07.txt"); empty for
// other modes.
std::string SolutionFileName(int gameMode);
// The game the run has when the mission is judged won ("campaign03-won.sav"); empty for other modes.
std::string SolutionWonFileName(int gameMode);

}  // namespace setup
