#include "simulation/status_report.h"

namespace simulation {

void FillStatusColumns(context::Game&) {}

}  // namespace simulation
