#pragma once
// The housing of one residence tile: what the housing step writes into tileHousing, and what the level
// rule reads back to tell what holds a tile below a level's bar.
#include "core/game_state.h"

namespace simulation {

// Each 5 points of tax above 15 take a tenth off every residence tile, each 5 below add one.
inline double TaxFactor(const core::GameState& s) {
  return (15 - s.taxRate) / 50 + 1;
}

// A tile's housing from how many services reach it, before a famine's cap.
inline double HousingOfServices(double services, double taxFactor) {
  return (2 + 2 * services) * taxFactor;
}

// With no food in store no residence tile houses more than kFamineHousing.
inline constexpr double kFamineHousing = 4;
inline bool Famine(const core::GameState& s) {
  return s.foodStored <= 0;
}

}  // namespace simulation
