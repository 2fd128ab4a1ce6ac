/*
 * Checks the tool tip lines that render::ToolTipLines builds from a session, a tool and a locked
 * flag. Some tests compare them with fixed wording. Others compare them with what the game rules
 * actually do. Those tests place each building on a blank board and read back the gold taken, the
 * tiles covered, the monthly bill, whether a road was needed and how far the effect area reaches.
 * Each figure must then appear in the matching formatted tip line. The locked form is checked by
 * running the monthly tick just below and at the population the tip names.
 */
#include "render/tool_tip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "construction/placement.h"
#include "core/catalogue.h"
#include "render/texts.h"
#include "simulation/coverage.h"
#include "simulation/monthly_tick.h"
#include "support/starting_state.h"
#include "support/test_world.h"

namespace {

using core::Tool;
using Lines = std::vector<std::string>;

// ---- What each tool's tip says

TEST(ToolTipLines, EveryToolSaysWhatItCostsNeedsAndDoes) {
  struct Case {
    Tool tool;
    Lines lines;
  };
  // The exact unlocked wording for every tool under a default session.
  const Case cases[] = {
      {Tool::residence,
       {"Residence", "Price: 10 gold", "Size: 2 x 2 tiles", "Needs a road along one of its sides",
        "Houses more people for each service it gets"}},
      {Tool::market,
       {"Market", "Price: 40 gold", "Size: 2 x 2 tiles", "Maintenance: 50 gold a month",
        "Needs a road along one of its sides", "Serves the homes within 5 tiles with food",
        "A home must touch a road that leads to it"}},
      {Tool::school,
       {"School", "Price: 75 gold", "Size: 2 x 2 tiles", "Maintenance: 50 gold a month",
        "Needs a road along one of its sides", "Serves the homes within 6 tiles with schooling",
        "A home must touch a road that leads to it"}},
      {Tool::tavern,
       {"Tavern", "Price: 50 gold", "Size: 2 x 2 tiles", "Maintenance: 50 gold a month",
        "Needs a road along one of its sides", "Serves the homes within 4 tiles with drink and fun",
        "A home must touch a road that leads to it"}},
      {Tool::church,
       {"Church", "Price: 60 gold", "Size: 2 x 2 tiles", "Maintenance: 50 gold a month",
        "Needs a road along one of its sides", "Serves the homes within 5 tiles with worship",
        "A home must touch a road that leads to it"}},
      {Tool::doctor,
       {"Doctor", "Price: 40 gold", "Size: 1 x 1 tile", "Maintenance: 50 gold a month",
        "Needs a road along one of its sides", "Serves the homes within 4 tiles with healing",
        "A home must touch a road that leads to it"}},
      {Tool::demolish,
       {"Demolish", "Clears a building or a road tile at no cost",
        "Buildings cut off from the roads are pulled down"}},
      {Tool::road,
       {"Road", "Price: 5 gold", "Size: 1 x 1 tile", "Carries the services to the homes beside it"}},
      {Tool::farm,
       {"Farm", "Price: 30 gold", "Size: 3 x 3 tiles", "Maintenance: 20 gold a month", "Needs no road",
        "Brings 400 food a year into the store"}},
  };
  // One default session serves all rows, because the unlocked tip reads nothing here that the rows
  // change.
  core::Session session;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tool));
    EXPECT_EQ(render::ToolTipLines(session, c.tool, false), c.lines);
  }
}

// The farm yield scales with land fertility: 400 × 1.2 = 480 and 400 × 0.8 = 320.
TEST(ToolTipLines, AFarmsYieldIsTheLandsOwn) {
  struct Case {
    double fertility;
    const char* line;
  };
  const Case cases[] = {{1, "Brings 400 food a year into the store"},
                        {1.2, "Brings 480 food a year into the store"},
                        {0.8, "Brings 320 food a year into the store"}};
  for (const Case& c : cases) {
    core::Session session;
    session.landFertility = c.fertility;
    // The yield is the last line of the farm tip.
    EXPECT_EQ(render::ToolTipLines(session, Tool::farm, false).back(), c.line) << c.fertility;
  }
}

TEST(ToolTipLines, ALockedPlaceNamesThePopulationThatBringsTheTool) {
  struct Case {
    Tool tool;
    Lines lines;
  };
  const Case cases[] = {
      {Tool::church, {"Church", "Comes when the town has 100 inhabitants"}},
      {Tool::school, {"School", "Comes when the town has 250 inhabitants"}},
      {Tool::doctor, {"Doctor", "Comes when the town has 500 inhabitants"}},
      {Tool::tavern, {"Tavern", "Comes when the town has 1000 inhabitants"}},
  };
  core::Session session;
  // In open play a locked tip is the name plus the unlocking population. In the demonstration it
  // is the name alone.
  session.gameMode = core::kOpenPlayMode;
  for (const Case& c : cases) EXPECT_EQ(render::ToolTipLines(session, c.tool, true), c.lines);
  // The demonstration unlocks nothing: no population would bring the tool there.
  session.gameMode = core::kDemonstrationMode;
  EXPECT_EQ(render::ToolTipLines(session, Tool::church, true), Lines{"Church"});
}

// ---- The tip's figures are what the rules do

bool Has(const Lines& lines, const std::string& line) {
  // Matches a whole line exactly, so a figure that differs only slightly fails.
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Places `kind` with its origin at (10, 10) on a blank board, a road along its left side when it needs one.
struct Placed {
  bool placedWithoutRoad = false;
  int goldTaken = 0;
  int tiles = 0;
  int maintenance = 0;
  int radius = 0;  // how far its effect area reaches beyond its own tiles
};

// Uses two separate worlds. The first, in the inner scope, only records whether the building can
// be placed with no road. The second lays a road at (9, 10), just left of the origin, then
// measures the placement.
Placed PlaceOnBlankBoard(core::Kind kind) {
  Placed p;
  {
    test_support::TestWorld t;
    test_support::BlankBoard(t.session, t.s);
    p.placedWithoutRoad = construction::PlaceBuilding(t.world, kind, 10, 10);
  }
  test_support::TestWorld t;
  test_support::BlankBoard(t.session, t.s);
  // Placing a road does not add a helper road, so the measured tile count and bill belong to the
  // road tile alone.
  if (kind != core::Kind::road) construction::PlaceBuilding(t.world, core::Kind::road, 9, 10);
  const double gold = t.s.gold;
  EXPECT_TRUE(construction::PlaceBuilding(t.world, kind, 10, 10));
  // Gold is a double, and the difference is truncated to whole gold.
  p.goldTaken = static_cast<int>(gold - t.s.gold);
  // Scans the 31 x 31 square from (0, 0) to (30, 30), which holds any footprint placed at (10,
  // 10). A farm counts 9 tiles.
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) p.tiles += core::KindOf(t.s.tileCode(x, y)) == kind ? 1 : 0;
  // This is the bill for the whole board, so it includes the helper road's share.
  p.maintenance = static_cast<int>(simulation::MaintenanceBill(t.s));
  // ServiceOf gives 0 for kinds that serve nothing. Their radius stays 0 and their effect area is
  // never computed.
  if (const int k = core::ServiceOf(kind); k != 0) {
    // The loop then walks left from x = 9 along y = 10, counting cells in a row whose area value
    // is 1. If (9, 10) through (6, 10) are covered and (5, 10) is not, the radius is 4.
    simulation::ComputeEffectAreas(t.s);
    while (core::EffectArea(t.s, k)(10 - p.radius - 1, 10) == 1) ++p.radius;
  }
  return p;
}

TEST(ToolTipLines, NameWhatPlacementTakesAndTheRulesAsk) {
  struct Case {
    Tool tool;
    render::TextId serves;  // what a service building's area gets; `count` for others
  };
  const Case cases[] = {
      {Tool::residence, render::TextId::count},      {Tool::market, render::TextId::toolTipMarket},
      {Tool::school, render::TextId::toolTipSchool}, {Tool::tavern, render::TextId::toolTipTavern},
      {Tool::church, render::TextId::toolTipChurch}, {Tool::doctor, render::TextId::toolTipDoctor},
      {Tool::road, render::TextId::count},           {Tool::farm, render::TextId::count},
  };
  core::Session session;
  for (const Case& c : cases) {
    const core::Kind kind = core::KindOfTool(c.tool);
    SCOPED_TRACE(static_cast<int>(kind));
    const Placed p = PlaceOnBlankBoard(kind);
    const Lines lines = render::ToolTipLines(session, c.tool, false);
    EXPECT_TRUE(Has(lines, render::Format(render::TextId::toolTipPrice, {std::to_string(p.goldTaken)})));
    // Finds the smallest side whose square reaches the tile count: 1 → 1, 4 → 2, 9 → 3.
    int side = 1;
    while (side * side < p.tiles) ++side;
    // Count receives the tile count so it can choose between "tile" and "tiles".
    EXPECT_TRUE(Has(lines, render::Count(render::TextId::toolTipSize, static_cast<unsigned long>(p.tiles),
                                         {std::to_string(side), std::to_string(side)})));
    // The maintenance line appears exactly when the measured bill is positive.
    EXPECT_EQ(Has(lines, render::Format(render::TextId::toolTipMaintenance, {std::to_string(p.maintenance)})),
              p.maintenance > 0);
    // The road line appears exactly when placing without a road failed.
    EXPECT_EQ(Has(lines, render::Text(render::TextId::toolTipNeedsRoad)), !p.placedWithoutRoad);
    if (c.serves != render::TextId::count) {
      EXPECT_TRUE(Has(
          lines, render::Count(c.serves, static_cast<unsigned long>(p.radius), {std::to_string(p.radius)})));
    }
  }
}

// The number a line names.
int FigureIn(const std::string& line) {
  // std::stoi reads from the first digit and stops at the next non-digit, so "has 250 inhabitants"
  // gives 250. A line with no digit gives -1.
  const auto first = line.find_first_of("0123456789");
  return first == std::string::npos ? -1 : std::stoi(line.substr(first));
}

// The population a locked place names is where the tick unlocks the tool: one less leaves it locked.
TEST(ToolTipLines, ALockedToolComesAtThePopulationItsTipNames) {
  struct Case {
    Tool tool;
    int entry;  // where the saved game keeps the unlock
  };
  // The entry field gives each tool's index in buildingUnlocked, from 1 to 4.
  const Case cases[] = {{Tool::church, 1}, {Tool::school, 2}, {Tool::doctor, 3}, {Tool::tavern, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tool));
    test_support::TestWorld t;
    test_support::NewGameRecord(t.session, t.s, core::kOpenPlayMode);
    const Lines lines = render::ToolTipLines(t.session, c.tool, true);
    // Stops the row before lines[1] is read if the tip is not in the two-line locked form.
    ASSERT_EQ(lines.size(), 2u);
    const int population = FigureIn(lines[1]);
    t.s.population = t.s.housingCapacity = population - 1;
    // The monthly tick decides unlocks. One person short must leave the entry at 0.
    simulation::MonthlyTick(t.world);
    EXPECT_EQ(t.s.buildingUnlocked[c.entry], 0);
    // The second tick runs on the same world, so the named population itself flips the entry to 1.
    t.s.population = t.s.housingCapacity = population;
    simulation::MonthlyTick(t.world);
    EXPECT_EQ(t.s.buildingUnlocked[c.entry], 1);
  }
}

}  // namespace
