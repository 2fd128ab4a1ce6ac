#include "render/walkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "support/test_game.h"
#include "support/town_window.h"

namespace {

using test_support::Tile;
using testing_support::SetSolidPicture;

constexpr int kDoctorPicture = 12;
constexpr std::uint32_t kDoctorColour = 0xC03030;

// Every walker frame and both erase patches in a colour of their own, so the map shows which was copied.
constexpr std::uint32_t Colour(int picture) {
  return 0x203000u + static_cast<std::uint32_t>(picture);
}

// A blank town whose walker pictures can be told apart on the map surface. Roads are laid by presses, so
// they carry the pictures the road-piece rules give them.
struct Walkers : test_support::TownWindow {
  Walkers() {
    for (int n : {22, 23, 24, 36, 38, 39, 40, 41, 42, 43, 56, 57})
      SetSolidPicture(pictures, n, 12, 17, Colour(n));
    SetSolidPicture(pictures, kDoctorPicture, 64, 64, kDoctorColour);
    s.population = 20;
    s.blitCount = 0;
  }

  void RoadAlongY(int x, int yFirst, int yLast) {
    for (int y = yFirst; y <= yLast; ++y) Click(8, x, y);
  }
  void RoadAlongX(int y, int xFirst, int xLast) {
    for (int x = xFirst; x <= xLast; ++x) Click(8, x, y);
  }
  // A walker put straight into a slot, as the spawner leaves it.
  void Place(int slot, int x, int y, int direction) {
    s.walkerActive[slot] = 1;
    s.walkerStartX[slot] = x;
    s.walkerStartY[slot] = y;
    s.walkerDirection[slot] = direction;
  }
  int Active() const {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += s.walkerActive[i] == 1 ? 1 : 0;
    return n;
  }
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) render::MoverTick(game);
  }
  std::uint32_t Pixel(int x, int y) const { return game.picScroll.At(x, y); }
  // Every pixel of the 12 x 17 rectangle at (left, top) shows `colour`.
  ::testing::AssertionResult SpriteShows(int left, int top, std::uint32_t colour) const {
    for (int y = top; y < top + 17; ++y)
      for (int x = left; x < left + 12; ++x)
        if (Pixel(x, y) != colour)
          return ::testing::AssertionFailure()
                 << "pixel " << x << "," << y << " is " << std::hex << Pixel(x, y) << ", not " << colour;
    return ::testing::AssertionSuccess();
  }
  bool SlotEmpty(int i) const {
    for (const core::WalkerTable* t :
         {&s.walkerStartX, &s.walkerStartY, &s.walkerDirection, &s.walkerFrame, &s.walkerOffsetX,
          &s.walkerOffsetY, &s.walkerStepsX, &s.walkerStepsY, &s.walkerActive, &s.walkerEnding})
      if ((*t)[i] != 0) return false;
    return true;
  }
};

std::unique_ptr<Walkers> MakeWalkers() {
  return std::make_unique<Walkers>();
}

// --- The spawner ---------------------------------------------------------------------------------------

TEST(WalkerSpawner, WaitsForTwentyInhabitantsAndAQuietMap) {
  struct Case {
    double population, blitCount;
    bool placed;
  };
  for (Case c : {Case{19, 0, false}, {20, 0, true}, {20, 100, true}, {20, 101, false}, {500, 101, false}}) {
    auto w = MakeWalkers();
    w->RoadAlongY(10, 5, 7);  // one candidate: the middle tile
    w->s.population = c.population;
    w->s.blitCount = c.blitCount;
    render::SpawnerTick(w->game);
    EXPECT_EQ(w->Active(), c.placed ? 1 : 0) << c.population << " people, " << c.blitCount << " copies";
    EXPECT_EQ(w->game.controls.Timer6->Enabled(), c.placed);
    if (!c.placed) continue;
    EXPECT_EQ(w->s.walkerStartX[1], 10);
    EXPECT_EQ(w->s.walkerStartY[1], 6);
  }
}

TEST(WalkerSpawner, CandidatesAreMiddlesOfThreeStraightPiecesOfOneKind) {
  struct Case {
    const char* road;
    std::vector<Tile> tiles;
    int walkers;
    Tile start;
    std::set<int> directions;
  };
  const std::vector<Case> cases{
      {"two tiles along y", {{10, 5}, {10, 6}}, 0, {0, 0}, {}},
      {"three tiles along y", {{10, 5}, {10, 6}, {10, 7}}, 1, {10, 6}, {0, 1}},
      {"three tiles along x", {{5, 10}, {6, 10}, {7, 10}}, 1, {6, 10}, {2, 3}},
      // The crossing turns the middle tile into a junction: neither run is straight any more.
      {"a crossing", {{10, 5}, {10, 6}, {10, 7}, {9, 6}, {11, 6}}, 0, {0, 0}, {}},
      // The corner at (10, 7) leaves only two straight pieces along y.
      {"a bend", {{10, 5}, {10, 6}, {10, 7}, {11, 7}}, 0, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    auto w = MakeWalkers();
    for (Tile t : c.tiles) w->Click(8, t);
    render::SpawnerTick(w->game);
    ASSERT_EQ(w->Active(), c.walkers) << c.road;
    if (c.walkers == 0) continue;
    EXPECT_EQ(w->s.walkerStartX[1], c.start.first) << c.road;
    EXPECT_EQ(w->s.walkerStartY[1], c.start.second) << c.road;
    EXPECT_TRUE(c.directions.count(static_cast<int>(w->s.walkerDirection[1]))) << c.road;
  }
}

// Along a run of ten tiles every one of the eight middle tiles is a candidate; each gets its own draw in
// scan order, so the first is taken far more often than the last, and sometimes none is taken at all.
TEST(WalkerSpawner, TakesEachCandidateInScanOrderWithItsOwnDraw) {
  auto w = MakeWalkers();
  w->RoadAlongY(10, 3, 12);
  std::map<Tile, int> chosen;
  std::set<int> directions;
  int none = 0;
  for (int tick = 0; tick < 400; ++tick) {
    render::SpawnerTick(w->game);
    if (w->s.walkerActive[1] != 1) {
      ++none;
      continue;
    }
    ++chosen[{static_cast<int>(w->s.walkerStartX[1]), static_cast<int>(w->s.walkerStartY[1])}];
    directions.insert(static_cast<int>(w->s.walkerDirection[1]));
    w->s.walkerActive[1] = 0;
  }
  EXPECT_EQ(w->s.straightRunsY, 8);
  ASSERT_EQ(chosen.size(), 8u);
  EXPECT_EQ(chosen.begin()->first, (Tile{10, 4}));
  EXPECT_EQ(chosen.rbegin()->first, (Tile{10, 11}));
  EXPECT_GT(chosen[(Tile{10, 4})], 2 * chosen[(Tile{10, 11})]);
  EXPECT_GT(none, 60);  // (7/8)^8 of the ticks, about a third
  EXPECT_EQ(directions, (std::set<int>{0, 1}));
}

TEST(WalkerSpawner, NineWalkersAreEnoughAndEightMayGetTwo) {
  for (int active : {9, 8}) {
    auto w = MakeWalkers();
    w->RoadAlongY(10, 5, 7);
    w->RoadAlongX(20, 5, 7);
    for (int i = 1; i <= active; ++i) w->Place(i, 25, 25, 0);
    render::SpawnerTick(w->game);
    EXPECT_EQ(w->s.activeWalkers, active);
    if (active == 9) {
      EXPECT_EQ(w->Active(), 9);
      EXPECT_EQ(w->s.walkerActive[10], 0);
      continue;
    }
    ASSERT_EQ(w->Active(), 10);
    EXPECT_EQ(w->s.walkerStartX[9], 10);  // along y first
    EXPECT_EQ(w->s.walkerStartY[9], 6);
    EXPECT_LE(w->s.walkerDirection[9], 1);
    EXPECT_EQ(w->s.walkerStartX[10], 6);
    EXPECT_EQ(w->s.walkerStartY[10], 20);
    EXPECT_GE(w->s.walkerDirection[10], 2);
    EXPECT_EQ(w->s.walkerSlot, 10);
  }
}

TEST(WalkerSpawner, ReusesTheLowestFreeSlot) {
  auto w = MakeWalkers();
  w->RoadAlongY(10, 5, 7);
  for (int i : {1, 2, 4}) w->Place(i, 25, 25, 0);
  for (int expected : {3, 5, 6}) {
    render::SpawnerTick(w->game);
    EXPECT_EQ(w->s.walkerSlot, expected);
    EXPECT_EQ(w->s.walkerActive[expected], 1);
    EXPECT_EQ(w->s.walkerStartY[expected], 6);
    EXPECT_EQ(w->s.walkerOffsetX[expected], 0);
    EXPECT_EQ(w->s.walkerFrame[expected], 0);
  }
  EXPECT_EQ(w->Active(), 6);
}

// The window's timers: the spawner every three seconds, and the mover from the first walker on.
TEST(WalkerSpawner, ItsTimerPlacesAWalkerAndTheMoverTakesIt) {
  auto w = MakeWalkers();
  w->RoadAlongY(10, 3, 12);
  w->RoadAlongX(20, 3, 12);
  context::Controls& c = w->game.controls;
  c.Timer5->SetEnabled(false);  // the pointer rests at the window's corner, where the map would scroll
  w->s.blitCount = 0;
  c.Timer7->SetEnabled(true);
  int ticks = 0;
  while (w->Active() == 0 && ticks++ < 20) w->Run(3000);
  ASSERT_GT(w->Active(), 0);
  EXPECT_TRUE(c.Timer6->Enabled());
  const double offset = w->s.walkerOffsetX[1];
  w->Run(150);
  EXPECT_EQ(std::abs(w->s.walkerOffsetX[1] - offset), 2);
}

// --- The mover -----------------------------------------------------------------------------------------

struct Way {
  int direction;
  int offsetX, offsetY;  // one tick's step
  int stepsX, stepsY;    // one tile's crossing
  int left, top;         // sprite after one tick, for a walker from (10, 10)
  int firstFrames[4];    // pictures after ticks 1..4
};

const Way kWays[] = {
    {0, 2, -1, 0, -1, 982, 357, {23, 22, 24, 22}},
    {1, -2, 1, 0, 1, 978, 359, {38, 39, 38, 39}},
    {2, 2, 1, 1, 0, 986, 355, {41, 36, 41, 40}},
    {3, -2, -1, -1, 0, 982, 353, {42, 43, 42, 43}},
};

std::unique_ptr<Walkers> OnALongRoad(int direction) {
  auto w = MakeWalkers();
  if (direction <= 1) {
    w->RoadAlongY(10, 2, 20);
  } else {
    w->RoadAlongX(10, 2, 20);
  }
  w->Place(1, 10, 10, direction);
  return w;
}

TEST(WalkerMover, StepsTwoPixelsAcrossAndOneUpOrDown) {
  for (const Way& way : kWays) {
    auto w = OnALongRoad(way.direction);
    w->Tick();
    EXPECT_EQ(w->s.walkerOffsetX[1], way.offsetX) << "direction " << way.direction;
    EXPECT_EQ(w->s.walkerOffsetY[1], way.offsetY) << "direction " << way.direction;
    EXPECT_EQ(w->s.walkerFrame[1], 1);
    EXPECT_TRUE(w->SpriteShows(way.left, way.top, Colour(way.firstFrames[0])))
        << "direction " << way.direction;
  }
}

TEST(WalkerMover, CyclesItsFourFrames) {
  for (const Way& way : kWays) {
    auto w = OnALongRoad(way.direction);
    for (int k = 0; k < 4; ++k) {
      w->Tick();
      const int left = way.left + k * way.offsetX, top = way.top + k * way.offsetY;
      EXPECT_TRUE(w->SpriteShows(left, top, Colour(way.firstFrames[k])))
          << "direction " << way.direction << " tick " << k + 1;
    }
    EXPECT_EQ(w->s.walkerFrame[1], 0);
  }
}

TEST(WalkerMover, EntersTheNextTileAfterSixteenTicks) {
  for (const Way& way : kWays) {
    auto w = OnALongRoad(way.direction);
    w->Tick(15);
    EXPECT_EQ(w->s.walkerStepsX[1], 0) << "direction " << way.direction;
    EXPECT_EQ(w->s.walkerStepsY[1], 0) << "direction " << way.direction;
    w->Tick();
    EXPECT_EQ(w->s.walkerOffsetX[1], 16 * way.offsetX);
    EXPECT_EQ(w->s.walkerStepsX[1], way.stepsX) << "direction " << way.direction;
    EXPECT_EQ(w->s.walkerStepsY[1], way.stepsY) << "direction " << way.direction;
    w->Tick(32);
    EXPECT_EQ(w->s.walkerStepsX[1], 3 * way.stepsX);
    EXPECT_EQ(w->s.walkerStepsY[1], 3 * way.stepsY);
    EXPECT_EQ(w->s.walkerActive[1], 1);
    EXPECT_EQ(w->s.walkerStartX[1], 10);  // the start stays; the sprite moves by its offset
  }
}

// The walker looks at the tile ahead before it steps: where that is not the same straight piece it takes
// its last step, is erased by the road patch of its direction and its slot is emptied.
TEST(WalkerMover, EndsWhereTheStraightRoadStops) {
  struct Case {
    const char* what;
    std::vector<Tile> road;
    Tile start;
    int direction;
    int aheadPicture;
    int patch;
    int left, top;  // where it stood after its last step
  };
  const std::vector<Case> cases{
      {"junction ahead",
       {{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {9, 7}, {11, 7}},
       {10, 8},
       0,
       37,
       56,
       1046,
       325},
      {"end of the road", {{10, 5}, {10, 6}, {10, 7}}, {10, 7}, 1, 0, 56, 1074, 311},
      {"corner ahead", {{5, 10}, {6, 10}, {7, 10}, {8, 10}, {8, 11}}, {7, 10}, 2, 51, 57, 890, 307},
      {"residence ahead", {{5, 10}, {6, 10}, {7, 10}}, {5, 10}, 3, 4, 57, 822, 273},
  };
  for (const Case& c : cases) {
    auto w = MakeWalkers();
    for (Tile t : c.road) w->Click(8, t);
    if (c.direction == 3) w->Click(1, 3, 9);  // a residence over (4, 10)
    w->Place(4, c.start.first, c.start.second, c.direction);
    const int dx[] = {0, 0, 1, -1}, dy[] = {-1, 1, 0, 0};
    ASSERT_EQ(w->s.tilePicture(c.start.first + dx[c.direction], c.start.second + dy[c.direction]),
              c.aheadPicture)
        << c.what;
    w->Tick();
    EXPECT_TRUE(w->SlotEmpty(4)) << c.what;
    EXPECT_TRUE(w->SpriteShows(c.left, c.top, Colour(c.patch))) << c.what;
    // The mover goes on ticking for walkers to come; an empty slot is not drawn again.
    w->Tick();
    EXPECT_TRUE(w->SpriteShows(c.left, c.top, Colour(c.patch))) << c.what;
  }
}

TEST(WalkerMover, AWalkerInTheMiddleOfThreeTilesEndsAfterItsFirstCrossing) {
  auto w = MakeWalkers();
  w->RoadAlongY(10, 5, 7);
  w->Place(1, 10, 6, 0);
  w->Tick(16);
  EXPECT_EQ(w->s.walkerActive[1], 1);
  EXPECT_EQ(w->s.walkerStepsY[1], -1);  // now on (10, 5), the end of the run
  w->Tick();
  EXPECT_TRUE(w->SlotEmpty(1));
}

TEST(WalkerMover, EachWalkerGoesItsOwnWay) {
  auto w = MakeWalkers();
  w->RoadAlongY(10, 2, 20);
  w->RoadAlongX(25, 2, 20);
  w->Place(2, 10, 10, 1);
  w->Place(7, 10, 25, 3);
  w->Place(9, 10, 2, 0);  // on the last tile: ends at once
  w->Tick();
  EXPECT_EQ(w->s.walkerOffsetX[2], -2);
  EXPECT_EQ(w->s.walkerOffsetX[7], -2);
  EXPECT_EQ(w->s.walkerOffsetY[7], -1);
  EXPECT_TRUE(w->SlotEmpty(9));
  EXPECT_EQ(w->Active(), 2);
}

// --- Buildings in front of a walker --------------------------------------------------------------------

// A walker going towards -y along x = 10, at (10, 10): a doctor at (11, 11) stands in front of it and
// hides it; a doctor at (9, 10) stands behind, and the walker is drawn over its foot.
TEST(WalkerPass, TallBuildingsInFrontAreRepaintedOverTheWalker) {
  struct Case {
    Tile doctor;
    bool hidesWalker;
    int copies;
  };
  // A doctor at (11, 10) is in front too and is repainted, but its picture does not reach the walker.
  for (Case c : {Case{{11, 11}, true, 2}, {{9, 10}, false, 0}, {{11, 10}, false, 2}}) {
    auto w = MakeWalkers();
    w->RoadAlongY(10, 2, 20);
    w->Click(6, c.doctor);
    ASSERT_EQ(w->s.drawOnTop(c.doctor.first, c.doctor.second), 1);
    w->Place(1, 10, 10, 0);
    w->s.blitCount = 0;
    w->Tick();
    const std::uint32_t seen = w->Pixel(985, 360);
    EXPECT_EQ(seen, c.hidesWalker ? kDoctorColour : Colour(23)) << c.doctor.first << "," << c.doctor.second;
    EXPECT_EQ(w->s.blitCount, c.copies) << c.doctor.first << "," << c.doctor.second;
  }
}

// Only the tall tiles from the walker's tile onwards are repainted, in painting order.
TEST(WalkerPass, RepaintsOnlyTheTallTilesFromTheWalkersTileOn) {
  auto w = MakeWalkers();
  w->RoadAlongY(10, 2, 20);
  for (Tile doctor : {Tile{11, 11}, Tile{11, 5}, Tile{9, 14}, Tile{11, 18}}) w->Click(6, doctor);
  w->Place(1, 10, 10, 0);
  w->s.blitCount = 0;
  w->Tick();
  EXPECT_EQ(w->s.blitCount, 4);  // (11, 11) and (11, 18); not (11, 5) behind nor (9, 14) beside
}

// Along x the repaint starts one column behind the walker's tile: the tall tiles written straight into
// the grids, only the layer and the picture count here.
TEST(WalkerPass, AlongXTheRepaintStartsOneColumnBehind) {
  struct Case {
    int direction;
    std::vector<Tile> tall;
    int copies;
  };
  const std::vector<Case> cases{
      {3, {{10, 11}, {9, 12}}, 4},  // (cx, cy + 1) triggers; (cx - 1, cy + 2) is in range
      {2, {{12, 11}, {9, 13}}, 4},  // (cx + 2, cy + 1) triggers
      {2, {{9, 13}}, 0},            // in range, but nothing in front of the walker
      {3, {{8, 11}, {9, 12}}, 0},   // (cx - 2, cy + 1) is no trigger
  };
  for (const Case& c : cases) {
    auto w = MakeWalkers();
    w->RoadAlongX(10, 2, 20);
    for (Tile t : c.tall) {
      w->s.drawOnTop(t.first, t.second) = 1;
      w->s.tilePicture(t.first, t.second) = kDoctorPicture;
    }
    w->Place(1, 10, 10, c.direction);
    w->s.blitCount = 0;
    w->Tick();
    EXPECT_EQ(w->s.blitCount, c.copies) << "direction " << c.direction << ", " << c.tall.size() << " tall";
  }
}

// An erased walker's patch reaches back along the road: a building at (cx + 1, cy - 1), which no
// walker on its way triggers, is repainted when the walker is erased.
TEST(WalkerPass, TheEraseRepaintsTheBuildingsBesideThePatch) {
  struct Case {
    bool doctorBeside;
    int copies;
  };
  for (Case c : {Case{true, 2}, {false, 0}}) {
    auto w = MakeWalkers();
    w->RoadAlongY(10, 7, 12);
    w->Click(8, 9, 8);  // a junction at (10, 8)
    if (c.doctorBeside) w->Click(6, 11, 8);
    w->Place(1, 10, 10, 0);
    w->Tick(16);  // onto (10, 9); the junction is ahead now
    ASSERT_EQ(w->s.walkerActive[1], 1);
    w->s.blitCount = 0;
    w->Tick();
    EXPECT_TRUE(w->SlotEmpty(1));
    EXPECT_EQ(w->s.blitCount, c.copies) << c.doctorBeside;
  }
}

// A demolition takes every walker off the map: each is erased with the road patch of its direction and the
// tall layer is painted over them.
TEST(WalkerErase, ADemolitionErasesEveryWalkerWithThePatchOfItsDirection) {
  auto t = test_support::MakeTownWindow();
  constexpr std::uint32_t kAlongY = 0x00FF00, kAlongX = 0x0000FF, kTall = 0xFF0000;
  SetSolidPicture(t->pictures, 56, 12, 17, kAlongY);
  SetSolidPicture(t->pictures, 57, 12, 17, kAlongX);
  SetSolidPicture(t->pictures, 12, 64, 64, kTall);
  t->Roads({{3, 5}, {20, 20}});
  t->Click(6, 3, 6);  // a doctor, whose tall picture (x 864..927, y 144..207) hides part of a walker
  core::GameState& s = t->s;
  test_support::WalkersOnTheRoads(s);
  t->game.picScroll.pixels.assign(t->game.picScroll.pixels.size(), 0);

  t->Click(7, 20, 20);

  // Slot 2: directions 0 and 1 sit at 32(F - S) + 980, 16(F + S) + 38 = (916, 166), moved by (10, -5):
  // the patch covers x 926..937, y 161..177, and the doctor is painted over its first two columns.
  const shell::Surface& m = t->game.picScroll;
  EXPECT_EQ(m.At(928, 161), kAlongY);
  EXPECT_EQ(m.At(937, 177), kAlongY);
  EXPECT_EQ(m.At(926, 165), kTall);
  EXPECT_EQ(m.At(938, 165), 0u);
  EXPECT_EQ(m.At(930, 178), 0u);
  // Slot 7: directions 2 and 3 at 32(F - S) + 984, 16(F + S) + 34 = (984, 674).
  EXPECT_EQ(m.At(984, 674), kAlongX);
  EXPECT_EQ(m.At(995, 690), kAlongX);
  EXPECT_EQ(m.At(995, 691), 0u);
  EXPECT_EQ(m.At(983, 674), 0u);
  // The free slot 9 had nothing to erase.
  EXPECT_EQ(m.At(980, 838), 0u);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(s.walkerActive[i], 0) << "slot " << i;
}

}  // namespace
