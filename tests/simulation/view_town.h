#pragma once
// The town of the view tests, laid by the player's own clicks along a road on y = 10 from x = 2 to 26:
// services first, so that the road already reaches them when the residences are placed.
//   above the road: market (3, 8), residence R1 (6, 8), school (9, 8), tavern (12, 8), church (15, 8),
//                   residence R2 (18, 8), doctor (21, 9)
//   below the road: residence R3 (3, 11), residence R4 (24, 11)
//   away from it:   farm (10, 20); green grass (picture 28) at (5, 16) and a castle tower (59) at (28, 28)
// Built in the rules' world for the views' rules, and in a window for the letters that choose them.
#include <utility>

namespace view_test {

using Tile = std::pair<int, int>;

struct ViewTownPlan {
  static constexpr Tile kMarket{3, 8}, kSchool{9, 8}, kTavern{12, 8}, kChurch{15, 8}, kDoctor{21, 9};
  static constexpr Tile kR1{6, 8}, kR2{18, 8}, kR3{3, 11}, kR4{24, 11}, kFarm{10, 20};
  static constexpr Tile kGreen{5, 16}, kTower{28, 28};
};

// Lays the town on a blank board: `town` clicks (Click(tool, tile)) and holds the state record `s`.
template <typename Town>
void BuildViewTown(Town& town) {
  using P = ViewTownPlan;
  auto& s = town.s;
  s.farmAnimationOn = 0;
  s.ticksPerMonth = 30;
  s.monthTick = 1;
  for (int x = 2; x <= 26; ++x) town.Click(8, x, 10);
  town.Click(2, P::kMarket);
  town.Click(3, P::kSchool);
  town.Click(4, P::kTavern);
  town.Click(5, P::kChurch);
  town.Click(6, P::kDoctor);
  for (Tile r : {P::kR1, P::kR2, P::kR3, P::kR4}) town.Click(1, r);
  town.Click(9, P::kFarm);
  s.tilePicture(P::kGreen.first, P::kGreen.second) = 28;
  s.tilePicture(P::kTower.first, P::kTower.second) = 59;
  s.drawOnTop(P::kTower.first, P::kTower.second) = 1;
}

}  // namespace view_test
