#pragma once
// Which piece each road tile shows. A new road chooses its own piece and rewrites the pieces of the roads
// it joins; a demolished tile repairs the junctions it leaves behind. Both look only at `tileCode` 7.
#include "core/game_state.h"

namespace construction {

// Picks the pictures of the road just written at (x, y) and of its road neighbours, flagging for
// redraw the neighbours whose piece a corner or junction rule chose. Uses `roadNeighbours` as its count.
void ChooseRoadPieces(core::GameState& s, int x, int y);

// After the building at (x, y) was removed: a junction beside it that now joins only the two tiles of
// one line becomes that straight piece. Corners and straights that led into the tile keep their pictures.
void RepairRoadPieces(core::GameState& s, int x, int y);

}  // namespace construction
