// TEMPORARY until the coverage branch lands; deleted then.
#include "simulation/coverage.h"

namespace simulation {
void RecomputeCoverage(core::GameState&, AccessMode) {}
void RecomputeHousing(core::GameState&) {}
}  // namespace simulation
