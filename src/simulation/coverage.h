#pragma once
// Service coverage: effect areas, road reach and residence access, housing, residence levels, ratings.
// None of these draws; the pictures and flags they change are painted by the caller's redraw.
#include "core/game_state.h"

namespace simulation {

// Quick: only the residence just placed by a map click, origin at (cursorTileX, cursorTileY).
// Full: seeding of road reach and twelve sweeps over the map.
enum class AccessMode { Quick, Full };

// Rebuilds the five effect-area grids; clears tileHousing and tileServiceCount; housingCapacity = 0.
void ComputeEffectAreas(core::GameState& s);

// Grows roadReach and serviceAccess; never clears a flag.
void UpdateServiceAccess(core::GameState& s, AccessMode mode);

// tileServiceCount, tileHousing and housingCapacity from the access flags, tax rate and food store.
void ComputeHousing(core::GameState& s);

// Rewrites residence pictures, drawOnTop and redrawFlag from the housing values (tent, house, apartment):
// the highest level whose needs (simulation/residence_growth.h) are all met.
void UpdateResidenceLevels(core::GameState& s);

// The whole chain, after every placement, demolition, demonstration build and earthquake.
void RecomputeCoverage(core::GameState& s, AccessMode mode);

// Effect areas, housing and levels without touching access: tax-rate changes and the famine switch.
void RecomputeHousingAndLevels(core::GameState& s);

// Effect areas and housing only: removal of buildings cut off from the roads.
void RecomputeHousing(core::GameState& s);

// The five ratings; leaves ratingService at 6 and the doctor's counts in ratingCovered/ratingUncovered.
void ComputeRatings(core::GameState& s);

// drawOnTop = 1 on the service tiles with tall pictures (not the fourth tile of a 2 x 2 service).
void MarkServiceTopLayer(core::GameState& s);

}  // namespace simulation
