/*
 * Tests of the month-end events: the king's deliveries by mission, the famine states, the March
 * earthquake and the February theft. Each test builds a settlement with MakeSettlement(mode), sets
 * fields of its core::GameState, calls AtMonthEnd so that the next tick is a month end, runs it
 * with Ticks(1), then checks the state and the last notice or information text. QuakeTown builds a
 * full town one month before the quake and drives EarthquakeStep in the place of the earthquake
 * timer, so a test can count steps and see what the collapse leaves behind.
 */
#include "simulation/events.h"

#include <gtest/gtest.h>

#include <string>

#include "simulation/coverage.h"
#include "simulation/tick_fixture.h"

namespace {

using tick_test::MakeSettlement;
using tick_test::PutBuilding;

// ---- The king's deliveries and the food warning

TEST(KingsDeliveries, MissionsBringFoodOrFoodAndGoldEveryMonth) {
  // mode is the game mode given to MakeSettlement; food and gold are the store and treasury after
  // the month-end tick, from 0 food and 1000 gold. Modes 4 and 5 bring 100 food, and 7 and 8 bring
  // 200 food and 150 gold.
  struct Case {
    int mode;
    double food, gold;
    const char* notice;
  };
  const Case cases[] = {
      {4, 100, 1000, "The king has sent you 100 units of food"},
      {5, 100, 1000, "The king has sent you 100 units of food"},
      {7, 200, 1150, "The king has sent you foods and golds"},
      {8, 200, 1150, "The king has sent you foods and golds"},
      // Without a delivery the empty store of a new town means famine.
      {6, 0, 1000, "Famine started,people leave your city!"},
      {core::kOpenPlayMode, 0, 1000, "Famine started,people leave your city!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto t = MakeSettlement(c.mode);
    // With famine state 0, a store still empty after eating starts a famine and posts its message,
    // as the famine table below shows.
    t->s.famineState = 0;
    t->AtMonthEnd();
    t->Ticks(1);
    EXPECT_EQ(t->s.foodStored, c.food);
    EXPECT_EQ(t->s.gold, c.gold);
    EXPECT_EQ(t->Notice(), c.notice);
  }
}

// The people eat a quarter of the population and the warning fires below an eighth: 200 people eat
// 50 of the 100 delivered, and 50 is not below 25.
TEST(KingsDeliveries, TheDeliveryComesBeforeThePeopleEat) {
  struct Case {
    double population, stored, famineState;
    const char* notice;
  };
  const Case cases[] = {
      // 100 delivered, 50 eaten: 50 is not below 200 / 8.
      {200, 50, 0, "The king has sent you 100 units of food"},
      // 90 eaten leaves 10, below 360 / 8: the warning is posted last and is the one shown.
      {360, 10, 0, "Your food supply is low"},
      // 125 eaten empties the store: the famine starts.
      {500, 0, 2, "Famine started,people leave your city!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.population);
    auto t = MakeSettlement(4);
    t->s.famineState = 0;
    t->s.population = c.population;
    // A capacity equal to the population keeps growth from adding or cutting people during the
    // tick.
    t->s.housingCapacity = c.population;
    t->AtMonthEnd();
    t->Ticks(1);
    EXPECT_EQ(t->s.foodStored, c.stored);
    EXPECT_EQ(t->s.famineState, c.famineState);
    EXPECT_EQ(t->Notice(), c.notice);
  }
}

// ---- Famine

TEST(Famine, StatesMessagesAndRecomputationsAtAMonthEnd) {
  // state is the famine state before the month end and next is the state after it; recomputed says
  // whether the housing was rebuilt.
  struct Case {
    double state, food;  // food in store after the month's eating
    bool message, recomputed;
    double next;
  };
  // A store that is empty after eating leads to state 2 and one with food leads to state 0. The
  // message comes only from 0 to 2, and the housing is rebuilt exactly when the state changes.
  const Case cases[] = {
      {0, 0, true, true, 2},   {0, 50, false, false, 0}, {1, 0, false, true, 2},
      {1, 50, false, true, 0}, {2, 0, false, false, 2},  {2, 50, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << ", food " << c.food);
    auto t = MakeSettlement();
    t->s.famineState = c.state;
    t->s.foodStored = c.food;
    // Housing where no residence stands: a recomputation of the housing clears it.
    t->s.tileHousing(5, 5) = 7;
    t->AtMonthEnd();
    t->Ticks(1);
    EXPECT_EQ(t->s.famineState, c.next);
    EXPECT_EQ(t->Notice() == "Famine started,people leave your city!", c.message);
    EXPECT_EQ(t->s.tileHousing(5, 5) == 0, c.recomputed);
  }
}

// At the default tax, a fully served 2 x 2 residence holds 4 x 12 = 48. A famine caps each tile at
// 4, so the capacity is 16.
TEST(Famine, AnEmptyStoreMakesEveryResidenceATentAndThePeopleLeave) {
  auto t = MakeSettlement();
  // An apartment block with every service: its housing falls to 4 a tile while the store is empty.
  PutBuilding(t->s, core::Kind::residence, 10, 10, 1);
  for (int k = 1; k <= 5; ++k)
    for (int x = 10; x <= 11; ++x)
      for (int y = 10; y <= 11; ++y) t->s.serviceAccess[k](x, y) = 1;
  t->s.famineState = 0;
  t->s.foodStored = 100;
  // Food in store here means this first recomputation gives the full housing, which the ASSERT
  // confirms.
  simulation::RecomputeHousingAndLevels(t->s);
  ASSERT_EQ(t->s.housingCapacity, 48);
  t->s.population = 48;
  t->s.foodStored = 0;
  t->AtMonthEnd();
  t->Ticks(1);
  EXPECT_EQ(t->s.famineState, 2);
  EXPECT_EQ(t->s.housingCapacity, 16);
  EXPECT_EQ(t->s.tileHousing(10, 10), 4);
  EXPECT_EQ(t->s.population, 48) << "the people leave at the next tick";
  t->Ticks(1);
  EXPECT_EQ(t->s.population, 16);
}

// ---- Earthquake

struct QuakeTown {
  // Mode 3 is the only mission whose March brings the quake (see StartsInMarchOfItsMissionOnly).
  // doctors counts the doctor buildings placed in columns 28 to 30.
  std::unique_ptr<tick_test::Settlement> t = MakeSettlement(3);
  int doctors = 0;

  // Each building gets its own id, which the collapse test uses to find every tile of one
  // building.
  QuakeTown() {
    core::GameState& s = t->s;
    std::uint32_t id = 1;
    for (int x = 0; x <= 30; ++x) s.tileCode(x, 0) = 7;  // a road along the top
    PutBuilding(s, core::Kind::farm, 0, 27, id++);
    PutBuilding(s, core::Kind::market, 4, 1, id++);
    for (int x = 0; x <= 26; x += 2)
      for (int y = 4; y <= 24; y += 2) PutBuilding(s, core::Kind::residence, x, y, id++);
    for (int x = 28; x <= 30; ++x)
      for (int y = 1; y <= 30; ++y, ++doctors) PutBuilding(s, core::Kind::doctor, x, y, id++);
    s.famineState = 0;
    s.foodStored = 100000;
    s.churchUnlocked = s.schoolUnlocked = s.doctorUnlocked = 1;
    s.tavernUnlocked = 1;
    // Full access gives every residence the services around it, so the capacity before the quake
    // is large.
    simulation::RecomputeCoverage(s, simulation::AccessMode::Full);
    // A population equal to the capacity makes the count before the quake the full town and keeps
    // growth out of the way.
    s.population = s.housingCapacity;
    // Month 2 with the month end armed: the next tick opens March and starts the quake.
    s.currentMonth = 2;
    t->AtMonthEnd();
  }

  // One step of the shaking, what the window's earthquake timer runs every 30 ms while it is started.
  void Step() {
    // An ASSERT in a void helper ends only this Step, so Steps goes on after a failure.
    ASSERT_TRUE(t->Started(context::GameTimer::earthquake)) << "no earthquake is shaking";
    simulation::EarthquakeStep(t->world);
    t->Keep();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
};

TEST(Earthquake, StartsInMarchOfItsMissionOnly) {
  struct Case {
    int mode;
    double month;
    bool quake;
  };
  for (const Case& c :
       {Case{3, 2, true}, Case{3, 3, false}, Case{2, 2, false}, Case{core::kOpenPlayMode, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", month " << c.month);
    auto t = MakeSettlement(c.mode);
    t->s.famineState = 0;
    t->s.currentMonth = c.month;
    t->s.population = 7;
    t->s.housingCapacity = 7;
    t->AtMonthEnd();
    t->Ticks(1);
    EXPECT_EQ(t->Started(context::GameTimer::earthquake), c.quake);
    EXPECT_EQ(t->Notice() == "EARTHQUAKE!!!", c.quake);
    if (c.quake) {
      EXPECT_EQ(t->s.populationBeforeQuake, 7);
    }
  }
}

// Sixty steps shake the map. The last step stops the timer, pulls down buildings, clears their
// pictures and flags, and rebuilds the housing.
TEST(Earthquake, ShakesSixtyStepsThenPullsDownWholeBuildingsButNoRoadOrFarm) {
  QuakeTown q;
  auto& t = *q.t;
  core::GameState& s = t.s;
  const core::GameState before = s;
  t.Ticks(1);
  ASSERT_TRUE(t.Started(context::GameTimer::earthquake));
  t.s.serviceAccess[5](0, 30) = 1;  // a doctor stands on the map: its flags are all cleared first
  t.s.serviceAccess[2](0, 30) = 1;  // no school stands: its flags are left alone
  q.Step();
  // Shaken alternates between -32 and 0, starting with -32, so after an even number of steps the
  // map is back in place.
  EXPECT_EQ(t.Shaken(), -32);
  q.Step();
  EXPECT_EQ(t.Shaken(), 0);
  q.Steps(57);
  EXPECT_EQ(t.Shaken(), -32);
  EXPECT_TRUE(t.Started(context::GameTimer::earthquake));
  // The report is left for a later tick and is only flagged by the 60th step.
  EXPECT_EQ(s.quakeReportPending, 0);
  q.Step();  // the 60th step
  EXPECT_EQ(t.Shaken(), 0);
  EXPECT_TRUE(t.Stopped(context::GameTimer::earthquake));
  EXPECT_EQ(s.quakeReportPending, 1);
  EXPECT_EQ(s.quakeTicks, 0);

  int fallen = 0, standing = 0;
  for (int x = 0; x <= 30; ++x)
    for (int y = 0; y <= 30; ++y) {
      const double was = before.tileCode(x, y);
      // Road tiles (code 7) and codes from 81 to 89 must keep their code whatever falls.
      if (was == 7 || (was > 80 && was < 90)) {
        EXPECT_EQ(s.tileCode(x, y), was) << x << "," << y;
        continue;
      }
      if (was == 0) continue;
      // A building falls whole: every tile of its id shares the fate of the first.
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (before.buildingId(x + dx, y + dy) == before.buildingId(x, y)) {
            // Every neighbour that shares this tile's id must be empty exactly when this tile is.
            EXPECT_EQ(s.tileCode(x + dx, y + dy) == 0, s.tileCode(x, y) == 0) << x << "," << y;
          }
      if (s.tileCode(x, y) == 0) {
        ++fallen;
        EXPECT_EQ(s.tilePicture(x, y), 0);
        EXPECT_EQ(s.drawOnTop(x, y), 0);
      } else {
        ++standing;
      }
      EXPECT_EQ(s.redrawFlag(x, y), 0) << "repainted and cleared";
    }
  // Some buildings must fall, and more tiles must stand than fall.
  EXPECT_GT(fallen, 0);
  EXPECT_GT(standing, fallen);
  EXPECT_EQ(s.serviceAccess[5](0, 30), 0);
  EXPECT_EQ(s.serviceAccess[2](0, 30), 1);
  EXPECT_LT(s.housingCapacity, before.housingCapacity) << "the town was recomputed";
}

// The tick after the quake cuts the population to the new capacity and reports the difference from
// populationBeforeQuake, cut to an int, as the dead.
TEST(Earthquake, TheNextTickReportsTheDeadAfterThePopulationFell) {
  QuakeTown q;
  auto& t = *q.t;
  t.Ticks(1);
  q.Steps(60);
  ASSERT_EQ(t.s.quakeReportPending, 1);
  // The quake steps alone show no information; the report waits for the tick.
  ASSERT_FALSE(t.InformationShown());
  const double capacity = t.s.housingCapacity;
  ASSERT_LT(capacity, t.s.populationBeforeQuake);
  t.Ticks(1);
  EXPECT_EQ(t.s.population, capacity);
  EXPECT_TRUE(t.InformationShown());
  EXPECT_EQ(t.Information(),
            "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and " +
                std::to_string(static_cast<int>(t.s.populationBeforeQuake - capacity)) + " people died.");
  EXPECT_EQ(t.s.quakeReportPending, 0);
}

// The dead are populationBeforeQuake minus the population after the cut, so newcomers make the
// count negative: 10 - 12 = -2.
TEST(Earthquake, PeopleWhoArrivedDuringTheShakingCountAgainstTheDead) {
  auto t = MakeSettlement(3);
  t->s.populationBeforeQuake = 10;
  t->s.population = 12;
  t->s.housingCapacity = 12;
  t->s.quakeReportPending = 1;
  t->Ticks(1);
  EXPECT_EQ(t->Information(),
            "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and -2 people "
            "died.");
}

// ---- Theft

TEST(Theft, AQuarterOfTheTreasuryGoesInFebruary1718OfItsMission) {
  // Only mode 2, in the month end that opens February 1718, takes a quarter. For 10.5 gold the
  // treasury keeps 7 and the text shows 2.
  struct Case {
    int mode, year;
    double gold, left;
    const char* text;
  };
  const Case cases[] = {
      {2, 1718, 1000, 750, "Theft! 250 golds are stolen from your treasury."},
      {2, 1718, 10.5, 7, "Theft! 2 golds are stolen from your treasury."},
      {2, 1718, -100, -75, "Theft! -25 golds are stolen from your treasury."},
      {2, 1717, 1000, 1000, ""},
      {3, 1718, 1000, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.year << " " << c.gold);
    auto t = MakeSettlement(c.mode);
    // Month 1 with the month end armed: the tick opens February.
    t->session.currentYear = c.year;
    t->s.currentMonth = 1;
    t->s.famineState = 0;
    // A full store keeps the famine notice out of this test.
    t->s.foodStored = 1000;
    t->s.gold = c.gold;
    t->AtMonthEnd();
    t->Ticks(1);
    EXPECT_EQ(t->s.gold, c.left);
    EXPECT_EQ(t->Information(), c.text);
    // An empty expected text means no information box is shown at all.
    EXPECT_EQ(t->InformationShown(), c.text[0] != '\0');
  }
}

}  // namespace
