/*
 * Tests of the tick and the month end: growth toward the housing capacity, month length from the
 * game speed, the calendar, taxes and maintenance, food, unlocks by population, farm pictures, the
 * history table and the end of the last campaign mission. Most tests set fields of a fixture
 * settlement, run Ticks(n) and read the state or the reported events through Values, Notice,
 * Information and Repainted. AtMonthEnd makes the next tick a month end, and ToMonthEnd runs the
 * ticks up to and including it.
 */
#include "simulation/monthly_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "simulation/tick_fixture.h"
#include "support/temp_files.h"

namespace {

using tick_test::MakeSettlement;
using tick_test::PutBuilding;

// ---- Growth

TEST(Growth, ClosesAFifthOfTheGapAndAtLeastOnePersonWhenItIsSmall) {
  // populations lists the population after each GrowPopulation call, starting from 0.
  struct Case {
    double capacity;
    std::vector<double> populations;  // after each tick, from 0
  };
  const Case cases[] = {
      {48, {9, 16, 22, 27, 31, 34, 36, 38, 40, 41, 42, 44, 45, 46, 47, 48, 48}},
      {3, {1, 2, 3, 3}},
      {0, {0, 0}},
      // Capacities that the tax rate made fractional: the population stays whole and below them.
      {8.4, {1, 2, 3, 5, 6, 7, 8, 8}},
  };
  for (const Case& c : cases) {
    // GrowPopulation is called directly on a bare GameState, so nothing else in the tick takes
    // part.
    SCOPED_TRACE(c.capacity);
    core::GameState s{};
    s.population = 0;
    s.housingCapacity = c.capacity;
    for (double expected : c.populations) {
      simulation::GrowPopulation(s);
      // With a capacity of 8.4 the population ends at 8: it stays a whole number and never passes
      // the capacity.
      EXPECT_EQ(s.population, expected);
    }
  }
}

// A population above the capacity drops to the capacity in one tick, here from 200 to 64.
TEST(Growth, ACapacityThatFallsCutsThePopulationAtOnce) {
  auto t = MakeSettlement();
  t->s.population = 200;
  t->s.housingCapacity = 64;
  t->Ticks(1);
  EXPECT_EQ(t->s.population, 64);
  EXPECT_EQ(t->Notice(), "") << "no notice of its own";
}

// The label event carries the population from before growth: 0 on the first tick, then 9 after
// that tick grew it toward 48.
TEST(Growth, ThePopulationLabelShowsTheCountTheTickStartedWith) {
  auto t = MakeSettlement();
  t->s.housingCapacity = 48;
  t->Ticks(1);
  EXPECT_EQ(t->Values(context::EventKind::population), std::vector<double>{0});
  t->Ticks(1);
  EXPECT_EQ(t->Values(context::EventKind::population), (std::vector<double>{0, 9}));
}

// ---- Month length and calendar

TEST(MonthLength, TheFirstMonthHas30TicksWhateverTheSpeed) {
  // Speed 16 still leaves 30 ticks in the first month. The 31st tick is the month end, copies the
  // speed into ticksPerMonth and counts as tick 1 of month 2.
  auto t = MakeSettlement();
  t->s.gameSpeed = 16;
  t->Ticks(30);
  EXPECT_EQ(t->s.currentMonth, 1);
  t->Ticks(1);  // month end at monthTick 30: this tick already belongs to month 2
  EXPECT_EQ(t->s.currentMonth, 2);
  EXPECT_EQ(t->s.ticksPerMonth, 16);
  EXPECT_EQ(t->s.monthTick, 1);
  EXPECT_EQ(t->Values(context::EventKind::date), std::vector<double>{2});
  // Month 2 has 16 ticks, so the 17th tick after its start opens month 3.
  t->Ticks(15);
  EXPECT_EQ(t->s.currentMonth, 2);
  t->Ticks(1);
  EXPECT_EQ(t->s.currentMonth, 3);
}

// The speed is read only at a month end: 31 + 9 + 15 ticks fill the 25 ticks of month 2, the next
// tick opens month 3 with 34 ticks, and month 4 starts 34 ticks later.
TEST(MonthLength, ASpeedChangedInMidMonthWaitsForTheNextMonth) {
  auto t = MakeSettlement();
  t->Ticks(31);  // into month 2, of 25 ticks at the normal speed
  t->Ticks(9);
  t->s.gameSpeed = 34;
  t->Ticks(15);
  EXPECT_EQ(t->s.currentMonth, 2);
  t->Ticks(1);
  EXPECT_EQ(t->s.currentMonth, 3);
  EXPECT_EQ(t->s.ticksPerMonth, 34);
  t->Ticks(33);
  EXPECT_EQ(t->s.currentMonth, 3);
  t->Ticks(1);
  EXPECT_EQ(t->s.currentMonth, 4);
}

// The date event of the new year carries month 1 and the year 1716.
TEST(Calendar, DecemberTurnsIntoJanuaryOfTheNextYear) {
  auto t = MakeSettlement();
  t->s.currentMonth = 12;
  t->AtMonthEnd();
  t->Ticks(1);
  EXPECT_EQ(t->s.currentMonth, 1);
  EXPECT_EQ(t->session.currentYear, 1716);
  const auto date = std::ranges::find(t->reported, context::EventKind::date, &context::Event::kind);
  ASSERT_NE(date, t->reported.end());
  EXPECT_EQ(date->value, 1);
  EXPECT_EQ(date->year, 1716);
}

// ---- Taxes and maintenance

TEST(Economy, AHundredPeopleAtFifteenPercentBringSeventyFiveGoldAMonth) {
  // 75 gold a month spread over 25 ticks is 3 a tick. The month-end tick resets taxesThisMonth
  // before it adds its own 3.
  auto t = MakeSettlement();
  t->Ticks(31);  // a month of the normal speed starts
  t->s.population = 100;
  t->s.housingCapacity = 100;
  t->s.gold = 1000;
  t->Ticks(24);  // the rest of the month, up to the tick before its end
  EXPECT_DOUBLE_EQ(t->s.taxesThisMonth, 72);
  EXPECT_DOUBLE_EQ(t->s.tickTaxes, 3);
  EXPECT_DOUBLE_EQ(t->s.gold, 1072);
  t->Ticks(1);  // the month-end tick counts for the new month
  EXPECT_DOUBLE_EQ(t->s.taxesThisMonth, 3);
  EXPECT_DOUBLE_EQ(t->s.gold, 1075);
}

// Maintenance is counted once per building id, not per tile. Two farms, a market and a school cost
// 140, the road and residence add nothing, and a doctor at the corner (30, 30) adds 50.
TEST(Economy, EachBuildingIsChargedOnceAtItsOrigin) {
  auto t = MakeSettlement();
  PutBuilding(t->s, core::Kind::market, 2, 2, 1);
  PutBuilding(t->s, core::Kind::school, 6, 2, 2);
  PutBuilding(t->s, core::Kind::farm, 10, 10, 3);
  PutBuilding(t->s, core::Kind::farm, 20, 20, 4);
  PutBuilding(t->s, core::Kind::residence, 2, 10, 5);
  t->s.tileCode(5, 5) = 7;
  EXPECT_EQ(simulation::MaintenanceBill(t->s), 140);
  PutBuilding(t->s, core::Kind::doctor, 30, 30, 6);  // the edge of the scanned square still counts
  EXPECT_EQ(simulation::MaintenanceBill(t->s), 190);
}

// 140 a month over 25 ticks is 5.6 a tick, so two ticks take 11.2 and leave 10 - 11.2 = -1.2.
TEST(Economy, MaintenanceIsChargedPerTickAndGoldMayGoNegativeAndFractional) {
  auto t = MakeSettlement();
  PutBuilding(t->s, core::Kind::market, 2, 2, 1);
  PutBuilding(t->s, core::Kind::school, 6, 2, 2);
  PutBuilding(t->s, core::Kind::farm, 10, 10, 3);
  PutBuilding(t->s, core::Kind::farm, 20, 20, 4);
  t->s.ticksPerMonth = 25;
  t->s.gold = 10;
  t->Ticks(2);
  EXPECT_DOUBLE_EQ(t->s.tickMaintenance, 5.6);
  EXPECT_DOUBLE_EQ(t->s.maintenanceThisMonth, 11.2);
  EXPECT_DOUBLE_EQ(t->s.gold, 10 - 11.2);
}

// ---- Food

TEST(Food, FarmsFillTheStoreAndThePeopleEatAWholeNumber) {
  // A month brings fertility x 400 x farms / 12 food, and the people eat population / 4; the store
  // is cut to a whole number and never falls below 0.
  struct Case {
    double farms, fertility, food, population, stored;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 33},      // 33.33: the fraction is lost
      {1, 1, 100, 400, 33},  // 133.33 - 100
      {3, 1.2, 10, 0, 130},  // 10 + 120
      {0, 1, 10, 100, 0},    // never below 0
      {2, 0.8, 0.5, 3, 53},  // 53.83 - 0.75 = 53.08
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.farms << " farms, " << c.population << " people");
    auto t = MakeSettlement();
    t->session.landFertility = c.fertility;
    t->s.farmCount = c.farms;
    t->s.foodStored = c.food;
    t->s.population = c.population;
    t->s.housingCapacity = c.population;
    t->AtMonthEnd();
    t->Ticks(1);
    EXPECT_EQ(t->s.foodStored, c.stored);
    // History row 7 of column 2, the column of the new month, records the month's production cut
    // to an int.
    EXPECT_EQ(t->s.history(2, 7), static_cast<int>(c.fertility * 400 * c.farms / 12));
  }
}

// ---- Unlocks

TEST(Unlocks, EachThresholdShowsItsLabelAndText) {
  struct Case {
    double population;
    int label;
    const char* text;
  };
  const Case cases[] = {
      {100, 4,
       " Congratulations, your settlement  has more than 100 inhabitants,    you can now build church."},
      {250, 2,
       " Congratulations, your settlement  has more than 250 inhabitants,    you can now build school."},
      {500, 5,
       " Congratulations, your settlement  has more than 500 inhabitants,    you can now build doctor."},
      {1000, 3,
       " Congratulations, your settlement  has more than 1000 inhabitants,    you can now build tavern."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.population);
    auto t = MakeSettlement();
    // Only the row under test is still locked.
    t->s.churchUnlocked = c.label != 4;
    t->s.schoolUnlocked = c.label != 2;
    t->s.doctorUnlocked = c.label != 5;
    t->s.tavernUnlocked = c.label != 3;
    // One below the threshold with an equal capacity: nothing unlocks and growth leaves the count
    // alone.
    t->s.population = c.population - 1;
    t->s.housingCapacity = c.population - 1;
    t->Ticks(1);
    EXPECT_FALSE(t->InformationShown());
    // The unlock step runs before growth, so it sees the threshold, even though growth later cuts
    // the count back to the capacity.
    t->s.population = c.population;
    t->Ticks(1);
    EXPECT_TRUE(t->InformationShown());
    EXPECT_EQ(t->Information(), c.text);
    // The tool of label i is tool i + 1.
    EXPECT_EQ(t->Values(context::EventKind::toolUnlocked), std::vector<double>{c.label + 1.0});
    EXPECT_EQ(t->s.buildingUnlocked[c.label == 4 ? 1 : c.label == 2 ? 2 : c.label == 5 ? 3 : 4], 1);
    // Once is enough: the box closed by its OK does not come back.
    t->reported.clear();
    t->Ticks(3);
    EXPECT_FALSE(t->InformationShown());
  }
}

// 240 people with room for 1640 grow by a fifth of the 1400 gap to 520. That crosses 250 and 500
// after this tick's unlock step, so both unlock on the next tick and the doctor's text, shown
// last, remains.
TEST(Unlocks, TwoThresholdsCrossedBetweenTicksBothUnlockAtTheNextTick) {
  auto t = MakeSettlement();
  t->s.churchUnlocked = 1;
  t->s.population = 240;
  t->s.housingCapacity = 1640;
  t->Ticks(1);
  EXPECT_EQ(t->s.population, 520);
  EXPECT_EQ(t->s.schoolUnlocked, 0) << "the unlock step ran before the growth";
  t->Ticks(1);
  EXPECT_EQ(t->s.schoolUnlocked, 1);
  EXPECT_EQ(t->s.doctorUnlocked, 1);
  EXPECT_EQ(t->s.tavernUnlocked, 0);
  EXPECT_EQ(t->s.buildingUnlocked[2], 1);
  EXPECT_EQ(t->s.buildingUnlocked[3], 1);
  EXPECT_EQ(t->Information(),
            " Congratulations, your settlement  has more than 500 inhabitants,    you can now build doctor.");
}

// The demonstration unlocks nothing at any population.
TEST(Unlocks, TheDemonstrationUnlocksNothing) {
  auto t = MakeSettlement(core::kDemonstrationMode);
  t->s.population = 2000;
  t->s.housingCapacity = 2000;
  t->Ticks(2);
  EXPECT_EQ(t->s.churchUnlocked, 0);
  EXPECT_EQ(t->s.tavernUnlocked, 0);
  EXPECT_FALSE(t->InformationShown());
  EXPECT_TRUE(t->Values(context::EventKind::toolUnlocked).empty());
}

// ---- Farm crops

TEST(Crops, FarmsChangePictureAtTheThirdsOfTheMonthAndThePictureIsPainted) {
  // With 25 ticks a month the picture changes at monthTick 1, 8 and 16 (to 13, 54 and 55 here) on
  // every farm tile. painted holds the picture of (11, 11) as of its last repaint.
  auto t = MakeSettlement();
  PutBuilding(t->s, core::Kind::farm, 10, 10, 1);
  t->s.tilePicture(10, 10) = 55;
  t->s.ticksPerMonth = 25;  // thirds at ticks 1, 8 and 16
  struct Step {
    int monthTick, picture;
  };
  t->s.monthTick = 0;
  int painted = -1;  // what the map shows of the farm's middle tile: its picture at its last repaint
  for (Step step : {Step{1, 13}, Step{7, 13}, Step{8, 54}, Step{15, 54}, Step{16, 55}, Step{24, 55}}) {
    SCOPED_TRACE(step.monthTick);
    // Runs ticks until monthTick reaches the step, noting any repaint on the way.
    while (t->s.monthTick < step.monthTick) {
      t->reported.clear();
      t->Ticks(1);
      if (t->Repainted(11, 11)) painted = t->s.tilePicture(11, 11);
    }
    t->reported.clear();
    t->Ticks(1);  // the tick that sees this monthTick
    if (t->Repainted(11, 11)) painted = t->s.tilePicture(11, 11);
    EXPECT_EQ(t->s.tilePicture(11, 11), step.picture);
    EXPECT_EQ(t->s.tilePicture(12, 12), step.picture);
    EXPECT_EQ(painted, step.picture);
  }
}

TEST(Crops, OffOrInAnAccessViewThePaintingWaits) {
  {
    auto t = MakeSettlement();
    PutBuilding(t->s, core::Kind::farm, 10, 10, 1);
    // With the animation off, the farm keeps its picture through the month's thirds.
    t->s.farmAnimationOn = 0;
    t->s.tilePicture(10, 10) = 13;
    t->Ticks(20);
    EXPECT_EQ(t->s.tilePicture(10, 10), 13);
  }
  {
    auto t = MakeSettlement();
    PutBuilding(t->s, core::Kind::farm, 10, 10, 1);
    // In view mode 1 the picture and the redraw flag are still written, but no repaint is
    // reported.
    t->s.viewMode = 1;
    t->s.tilePicture(10, 10) = 58;
    t->s.monthTick = 10;  // a third of the first month of 30 ticks
    t->Ticks(1);
    EXPECT_EQ(t->s.tilePicture(10, 10), 54) << "the picture is written in every view";
    EXPECT_EQ(t->s.redrawFlag(10, 10), 1);
    EXPECT_FALSE(t->Repainted(10, 10)) << "but only painted in the normal view";
  }
}

// ---- History

TEST(History, EveryTickWritesTheCurrentColumnAndMonthsWrapAfter42) {
  // Speed 16 keeps the months short, and capacity 1000 makes the population keep changing, so that
  // each column differs.
  auto t = MakeSettlement();
  t->s.gameSpeed = 16;
  t->s.housingCapacity = 1000;
  for (int month = 1; month <= 42; ++month) {
    ASSERT_EQ(t->s.historyColumn, month);
    t->ToMonthEnd();
  }
  // The month end that opens month 43 writes column 43 once; from the next tick on, column 4.
  EXPECT_EQ(t->s.historyColumn, 43);
  const double atMonthEnd = t->s.population;
  EXPECT_EQ(t->s.history(43, 1), atMonthEnd);
  t->s.housingCapacity = 2000;
  t->Ticks(1);
  // After column 43, the writes wrap to column 4. Row 2 of column 4 is the change since row 1 of
  // column 3.
  EXPECT_EQ(t->s.historyColumn, 4);
  EXPECT_EQ(t->s.history(43, 1), atMonthEnd);
  EXPECT_EQ(t->s.history(4, 1), t->s.population);
  EXPECT_EQ(t->s.history(4, 2), t->s.population - t->s.history(3, 1)) << "immigration against column 3";
  t->ToMonthEnd();
  EXPECT_EQ(t->s.historyColumn, 5);
}

TEST(History, TheRowsHoldTheMonthSoFar) {
  auto t = MakeSettlement();
  PutBuilding(t->s, core::Kind::market, 2, 2, 1);
  t->s.ticksPerMonth = 25;
  t->s.population = 100;
  t->s.housingCapacity = 100;
  t->s.farmCount = 3;
  t->s.foodStored = 40.5;
  t->s.monthlyConstruction = 45;
  t->s.marketRating = 7;
  t->Ticks(2);
  const core::HistoryTable& h = t->s.history;
  // Row 3 is taxes so far (2 ticks x 3), row 4 is maintenance, row 5 is construction and row 6 is
  // their net (6 - 4 - 45 = -43). Row 8 is -100 / 4 eaten, and row 9 is the 40.5 stored, cut to
  // 40.
  const double expected[] = {100, 100, 6, -4, -45, -43, 100, -25, 40, 0, 0, 0, 0, 0};
  for (int row = 1; row <= 14; ++row) EXPECT_EQ(h(1, row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(h(1, 10), 0) << "the ratings of the tick before";
}

TEST(History, AMonthOfSharesCountsAsTheWholeItAddsUpTo) {
  // 72 people at 15 % pay 54 gold a month and a market and a farm cost 70; in 25 shares each sum falls
  // just short of the whole number in binary fractions.
  auto t = MakeSettlement();
  PutBuilding(t->s, core::Kind::market, 2, 2, 1);
  PutBuilding(t->s, core::Kind::farm, 10, 10, 2);
  t->s.ticksPerMonth = 25;
  t->s.gameSpeed = 25;
  t->s.population = 72;
  t->s.housingCapacity = 72;
  // 25 ticks at speed 25 make exactly one month of shares.
  t->Ticks(25);
  ASSERT_LT(t->s.maintenanceThisMonth, 70);
  ASSERT_LT(t->s.taxesThisMonth, 54);
  // The history rounds the month's sums, so 54 and -70 are recorded with a net of 54 - 70 = -16.
  EXPECT_EQ(t->s.history(1, 3), 54);
  EXPECT_EQ(t->s.history(1, 4), -70);
  EXPECT_EQ(t->s.history(1, 6), -16);
}

// ---- The last campaign mission

TEST(LastMission, TheCampaignEndsAsSoonAsTheTownReachesItsSize) {
  // Mode 10 ends as soon as the population reaches 1250, even in the middle of a month. The mode
  // becomes 11 and config.dat is written in the data folder.
  auto t = MakeSettlement(10);
  const std::filesystem::path data = test_support::Folder();
  t->world.dataFolder = data.string();
  t->s.population = 1249;
  t->s.housingCapacity = 1249;
  t->Ticks(1);
  EXPECT_EQ(t->session.gameMode, 10);
  t->s.housingCapacity = 1250;
  t->Ticks(1);
  EXPECT_EQ(t->s.population, 1250);
  EXPECT_EQ(t->session.gameMode, 11) << "in the middle of a month";
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "config.dat")) << "the finished campaign is recorded";
}

// ---- The status report follows the history

TEST(History, EveryTickReportsTheHistoryAfterWritingItsColumn) {
  // Each tick reports the history once, after writing its column: at capacity 48 the population
  // goes 0, 9, 16, and column 1 already holds 16.
  auto t = MakeSettlement();
  t->s.housingCapacity = 48;
  t->Ticks(2);
  EXPECT_EQ(t->Values(context::EventKind::historyWritten).size(), 2u);
  EXPECT_EQ(t->s.history(1, 1), 16) << "the column the report shows is written before it is reported";
}

}  // namespace
