// The preferences that are the game's own, as rules on a World with no window: the game speed's steps,
// the walkers' switch and the farm animation's, and the crop a field shows at each point of the month.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/catalogue.h"
#include "simulation/crops.h"
#include "simulation/game_settings.h"
#include "support/test_world.h"

namespace {

using test_support::TestWorld;

// Keeps every event's kind in report order, duplicates included, so one comparison checks both the
// sequence and the count (the two timer events below, for instance).
std::vector<context::EventKind> Kinds(const context::Report& report) {
  std::vector<context::EventKind> kinds;
  for (const context::Event& e : report) kinds.push_back(e.kind);
  return kinds;
}

// The cases show the steps 16, 25 and 34: slower moves 16 to 25 to 34 and stays at 34, faster goes
// back down and stays at 16. A speed outside the steps, such as 30, is left as it is.
TEST(GameSpeedRule, EachStepMovesOneSpeedAndStopsAtTheEnds) {
  struct Case {
    double from;
    bool slower;
    double to;
  };
  const Case cases[] = {
      {16, true, 25},  {25, true, 34},  {34, true, 34}, {34, false, 25},
      {25, false, 16}, {16, false, 16}, {30, true, 30},  // a first month's length is none of the speeds: it
                                                         // stays
  };
  for (const Case& c : cases) {
    // Labels each failure with the starting speed and the direction, since every case runs in the
    // same loop.
    SCOPED_TRACE(testing::Message() << c.from << (c.slower ? " slower" : " faster"));
    auto b = std::make_unique<TestWorld>();
    b->s.gameSpeed = c.from;
    (c.slower ? simulation::SlowDownGame : simulation::SpeedUpGame)(b->world);
    EXPECT_EQ(b->s.gameSpeed, c.to);
    // A step reports exactly one gameSpeedChanged event even when the speed stays, at either end
    // or at 30, and the event carries the speed that results.
    ASSERT_EQ(b->world.report.size(), 1u);
    EXPECT_EQ(b->world.report[0].kind, context::EventKind::gameSpeedChanged);
    EXPECT_EQ(b->world.report[0].value, c.to);
  }
  // MakeSpeedOffered is what moves a speed outside the steps: 30 becomes kNormalSpeed.
  auto b = std::make_unique<TestWorld>();
  b->s.gameSpeed = 30;
  simulation::MakeSpeedOffered(b->s);
  EXPECT_EQ(b->s.gameSpeed, simulation::kNormalSpeed);
}

// Switching off reports four events in this order: the switch, two timers and walkersRemoved.
// Switching on reports the switch and the two timers, with no walker event.
TEST(SpritesRule, OffStopsTheWalkersTimersAndTakesThemOffTheMapOnStartsThem) {
  auto b = std::make_unique<TestWorld>();
  b->s.spritesOn = 1;
  simulation::SwitchSprites(b->world);
  EXPECT_EQ(b->s.spritesOn, 0);
  EXPECT_EQ(Kinds(b->world.report),
            (std::vector<context::EventKind>{context::EventKind::spritesSwitched, context::EventKind::timer,
                                             context::EventKind::timer, context::EventKind::walkersRemoved}));
  // Events 1 and 2 are the timers; running false means the switch stopped them.
  EXPECT_FALSE(b->world.report[1].running);
  EXPECT_FALSE(b->world.report[2].running);
  b->world.report.clear();
  simulation::SwitchSprites(b->world);
  EXPECT_EQ(b->s.spritesOn, 1);
  // Switching back on restarts walkerMove and then walkerSpawn, and reports no walker event.
  ASSERT_EQ(b->world.report.size(), 3u);
  EXPECT_EQ(b->world.report[1].timer, context::GameTimer::walkerMove);
  EXPECT_EQ(b->world.report[2].timer, context::GameTimer::walkerSpawn);
  EXPECT_TRUE(b->world.report[1].running && b->world.report[2].running);
  // A value no switch gives is left alone.
  b->s.spritesOn = 7;
  b->world.report.clear();
  simulation::SwitchSprites(b->world);
  EXPECT_EQ(b->s.spritesOn, 7);
  EXPECT_TRUE(b->world.report.empty());
}

// At 25 ticks a month with the animation on, ticks 1 to 8 show stage 0, 9 to 15 stage 1, and 16 to
// 25 stage 2. At 34 ticks, tick 12 still shows stage 1. With the animation off, every tick shows
// stage 0.
TEST(CropsRule, TheCropOfEachPointOfTheMonth) {
  struct Case {
    double animation, ticksPerMonth, monthTick;
    int stage;
  };
  const Case cases[] = {
      {1, 25, 1, 0},  {1, 25, 8, 0},  {1, 25, 9, 1},  {1, 25, 15, 1},
      {1, 25, 16, 2}, {1, 25, 25, 2}, {1, 34, 12, 1}, {0, 25, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.animation << " " << c.ticksPerMonth << " " << c.monthTick);
    auto b = std::make_unique<TestWorld>();
    b->s.farmAnimationOn = c.animation;
    b->s.ticksPerMonth = c.ticksPerMonth;
    b->s.monthTick = c.monthTick;
    // Each stage indexes core::farmPictures, so stage 2 is farmPictures[2].
    EXPECT_EQ(simulation::CropPicture(b->s), core::farmPictures[static_cast<std::size_t>(c.stage)]);
  }
}

// Switching off sets every field at stage 1 or 2 back to stage 0. A field already at stage 0 is
// not listed for redraw.
TEST(CropsRule, SwitchingTheAnimationOffSowsEveryGrownFieldAtOnce) {
  auto b = std::make_unique<TestWorld>();
  b->s.farmAnimationOn = 1;
  b->s.tilePicture(3, 4) = core::farmPictures[2];
  b->s.tilePicture(5, 6) = core::farmPictures[1];
  b->s.tilePicture(7, 8) = core::farmPictures[0];
  simulation::SwitchFarmAnimation(b->world);
  EXPECT_EQ(b->s.farmAnimationOn, 0);
  for (auto [x, y] : {std::pair{3, 4}, std::pair{5, 6}, std::pair{7, 8}})
    EXPECT_EQ(b->s.tilePicture(x, y), core::farmPictures[0]) << x << "," << y;
  ASSERT_EQ(b->world.report.size(), 2u);
  EXPECT_EQ(b->world.report[0].kind, context::EventKind::farmAnimationSwitched);
  EXPECT_EQ(b->world.report[0].value, 0);
  EXPECT_EQ(b->world.report[1].kind, context::EventKind::redraw);
  // Each tile is encoded as x * 64 + y, so (3, 4) is 196 and (5, 6) is 326.
  EXPECT_EQ(b->world.report[1].tiles, (std::vector<std::uint16_t>{3 * 64 + 4, 5 * 64 + 6}))
      << "only the fields that changed are repainted";

  b->world.report.clear();
  simulation::SwitchFarmAnimation(b->world);
  EXPECT_EQ(b->s.farmAnimationOn, 1);
  // Switching on paints nothing and reports no redraw. The fields wait for the crop rule's next
  // stage.
  ASSERT_EQ(b->world.report.size(), 1u) << "on waits for the tick's next stage";
  EXPECT_EQ(b->world.report[0].value, 1);
}

}  // namespace
