#pragma once
// The seed of a loaded game's ground: the tile pictures are not saved, so the patchwork of grass is drawn
// again on every load, and drawn from this seed it is the same on every load of the same file.
#include <cstdint>

#include "core/game_state.h"
#include "core/session.h"

namespace setup {

// A hash (64-bit FNV-1a) of the text the saved-game writer makes of `state` and `session`: every field the
// file holds and nothing else, so that for a game just read it depends on the file alone (and is the hash
// of the file's own bytes for any file the game wrote).
std::uint64_t GroundSeed(const core::GameState& state, const core::Session& session);

}  // namespace setup
