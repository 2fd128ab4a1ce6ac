#include <array>

#include "core/catalogue.h"
#include "core/int_math.h"
#include "simulation/coverage.h"

namespace simulation {

void ComputeRatings(core::GameState& s) {
  // Residence tiles with access 1 and with access 0, per service k (other values count as neither).
  std::array<int, core::serviceCount + 1> covered{}, uncovered{};
  constexpr int firstResidence = core::CodeOf(core::Kind::residence, 0, 0);
  constexpr int lastResidence = core::CodeOf(core::Kind::residence, 1, 1);
  for (int x = 0; x <= 31; ++x) {
    for (int y = 0; y <= 31; ++y) {
      const double code = s.tileCode(x, y);
      // The range first: most tiles are no residence, and the kind test is the dearer one.
      if (code < firstResidence || code > lastResidence || core::KindOf(code) != core::Kind::residence)
        continue;
      for (int k = 1; k <= core::serviceCount; ++k) {
        const core::Byte access = s.serviceAccess[k](x, y);
        covered[static_cast<std::size_t>(k)] += access == 1;
        uncovered[static_cast<std::size_t>(k)] += access == 0;
      }
    }
  }
  // The rating order: market, tavern, church, school, doctor.
  struct Rated {
    int k;
    core::Number core::GameState::*rating;
  };
  static constexpr Rated order[5] = {{core::serviceMarket, &core::GameState::marketRating},
                                     {core::serviceTavern, &core::GameState::recreationRating},
                                     {core::serviceChurch, &core::GameState::religionRating},
                                     {core::serviceSchool, &core::GameState::educationRating},
                                     {core::serviceDoctor, &core::GameState::healthRating}};
  for (int n = 1; n <= 5; ++n) {
    const Rated& r = order[n - 1];
    const int c = covered[static_cast<std::size_t>(r.k)], u = uncovered[static_cast<std::size_t>(r.k)];
    s.ratingService = n;
    s.ratingCovered = c;
    s.ratingUncovered = u;
    s.*r.rating = c != 0 ? core::Int(100.0 * c / (c + u)) : 0.0;
  }
  s.ratingService = 6;
}

}  // namespace simulation
