#include "missions/demonstration.h"

#include "core/catalogue.h"

namespace missions {

namespace {

// A run of consecutive steps with one tool, its tiles in a row: the first tile, then one step further
// along (dx, dy) per step. The steps between runs only wait.
struct Run {
  int firstStep, lastStep;
  core::Tool tool;
  int x, y;
  int dx, dy;
};

using core::Tool;

constexpr Run kScript[] = {
    // The first street, along y, with residences on its +x side.
    {1, 10, Tool::road, 18, 10, 0, 1},
    {11, 14, Tool::residence, 19, 11, 0, 2},
    // A block around them: its two ends along x and its far side along y; more residences, farms, a market.
    {15, 19, Tool::road, 19, 10, 1, 0},
    {20, 24, Tool::road, 19, 19, 1, 0},
    {25, 32, Tool::road, 23, 11, 0, 1},
    {33, 36, Tool::residence, 21, 11, 0, 2},
    {37, 39, Tool::farm, 14, 1, 3, 0},
    {40, 40, Tool::market, 16, 13, 0, 0},
    // A second block on the -x side, with a church, a school and two more farms.
    {41, 49, Tool::road, 15, 10, 0, 1},
    {50, 53, Tool::residence, 13, 11, 0, 2},
    {54, 59, Tool::road, 15, 19, -1, 0},
    {60, 64, Tool::road, 14, 10, -1, 0},
    {65, 72, Tool::road, 10, 11, 0, 1},
    {74, 74, Tool::church, 16, 15, 0, 0},
    {76, 79, Tool::residence, 11, 11, 0, 2},
    {80, 80, Tool::school, 16, 11, 0, 0},
    {81, 82, Tool::farm, 14, 4, 3, 0},
    // The two blocks joined, rows of residences outside their ends, doctors, a second school, a farm.
    {83, 84, Tool::road, 16, 19, 1, 0},
    {85, 86, Tool::road, 16, 10, 1, 0},
    {87, 91, Tool::residence, 12, 20, 2, 0},
    {92, 96, Tool::residence, 12, 8, 2, 0},
    {97, 97, Tool::doctor, 24, 13, 0, 0},
    {100, 100, Tool::doctor, 9, 15, 0, 0},
    {103, 103, Tool::school, 16, 17, 0, 0},
    {105, 105, Tool::farm, 20, 4, 0, 0},
};

}  // namespace

std::optional<DemonstrationAction> DemonstrationActionAt(int step) {
  for (const Run& run : kScript) {
    if (step < run.firstStep || step > run.lastStep) continue;
    const int k = step - run.firstStep;
    return DemonstrationAction{static_cast<int>(run.tool), run.x + k * run.dx, run.y + k * run.dy};
  }
  return std::nullopt;
}

}  // namespace missions
