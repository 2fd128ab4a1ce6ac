#include "simulation/view_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "construction/town.h"
#include "core/catalogue.h"
#include "view_town.h"

namespace {

using construction_test::Tile;

constexpr int kBlue = 16, kRed = 17, kGrey = 58;

// The town of view_town.h in the rules' world. What a view repaints is what its redraws name: the screen
// paints those tiles as they then are.
struct ViewTown : construction_test::Town, view_test::ViewTownPlan {
  ViewTown() { view_test::BuildViewTown(*this); }

  void View(int mode) {
    s.viewMode = mode;
    simulation::ApplyViewMode(world);
    Keep();
  }
  // The view the rules reported last; -1 when none.
  int ReportedView() const {
    for (auto e = reported.rbegin(); e != reported.rend(); ++e)
      if (e->kind == context::EventKind::viewChanged) return static_cast<int>(e->value);
    return -1;
  }
  // Forgets everything repainted so far: only what the next redraw names counts afterwards.
  void Wipe() { reported.clear(); }
  // Every tile the redraws since the last wipe name, in the order named.
  std::vector<std::uint16_t> RepaintedTiles() const {
    std::vector<std::uint16_t> tiles;
    for (const context::Event& e : reported)
      if (e.kind == context::EventKind::redraw) tiles.insert(tiles.end(), e.tiles.begin(), e.tiles.end());
    return tiles;
  }
  int OnTop(Tile t) const { return s.drawOnTop(t.first, t.second); }
};

std::unique_ptr<ViewTown> MakeViewTown() {
  return std::make_unique<ViewTown>();
}

std::vector<Tile> FootprintOf(Tile origin, int side) {
  std::vector<Tile> tiles;
  for (int dy = 0; dy < side; ++dy)
    for (int dx = 0; dx < side; ++dx) tiles.push_back({origin.first + dx, origin.second + dy});
  return tiles;
}

struct Look {
  core::Grid<std::int16_t, 0, 35> pictures;
  core::TileGrid<core::Byte> onTop;
};
Look LookOf(const core::GameState& s) {
  return {s.tilePicture, s.drawOnTop};
}

constexpr const char* kLetters[] = {"N", "M", "S", "T", "C", "D"};

// --- The town is what the tests think it is -------------------------------------------------------------

TEST(ViewTownFixture, EveryBuildingStandsWithTheAccessTheTestsRelyOn) {
  auto t = MakeViewTown();
  EXPECT_EQ(t->Code(ViewTown::kMarket), 21);
  EXPECT_EQ(t->Code(ViewTown::kSchool), 31);
  EXPECT_EQ(t->Code(ViewTown::kTavern), 41);
  EXPECT_EQ(t->Code(ViewTown::kChurch), 51);
  EXPECT_EQ(t->Code(ViewTown::kDoctor), 6);
  EXPECT_EQ(t->Code(ViewTown::kFarm), 81);
  for (Tile r : {ViewTown::kR1, ViewTown::kR2, ViewTown::kR3, ViewTown::kR4}) EXPECT_EQ(t->Code(r), 11);
  // R1 and R3 are near the market, R2 and R4 near the doctor; R2 also near the church.
  const auto& access = t->s.serviceAccess;
  EXPECT_EQ(access[1](6, 8), 1);
  EXPECT_EQ(access[1](3, 11), 1);
  EXPECT_EQ(access[1](24, 11), 0);
  EXPECT_EQ(access[5](18, 8), 1);
  EXPECT_EQ(access[5](24, 11), 1);
  EXPECT_EQ(access[5](6, 8), 0);
  EXPECT_EQ(access[4](18, 8), 1);
  EXPECT_EQ(access[4](24, 11), 0);
}

// --- Access views ---------------------------------------------------------------------------------------

// Every tile of the map in each access view: residences blue or red by their own tile's access, every other
// building grey and flat, the selected kind as placed, roads and empty land (with its ground pictures and
// mission features) untouched.
TEST(AccessView, PaintsEveryTileByItsKindAndAccess) {
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(testing::Message() << "view " << kLetters[k]);
    auto t = MakeViewTown();
    const Look before = LookOf(t->s);
    t->View(k);
    const core::Kind selected = core::ServiceKind(k);
    for (int y = 0; y <= 31; ++y) {
      for (int x = 0; x <= 31; ++x) {
        SCOPED_TRACE(testing::Message() << "tile (" << x << ", " << y << ")");
        const core::Kind kind = core::KindOf(t->s.tileCode(x, y));
        const int picture = t->s.tilePicture(x, y);
        const int onTop = t->s.drawOnTop(x, y);
        if (kind == core::Kind::empty || kind == core::Kind::road || kind == selected) {
          EXPECT_EQ(picture, before.pictures(x, y));
          EXPECT_EQ(onTop, before.onTop(x, y));
        } else if (kind == core::Kind::residence) {
          EXPECT_EQ(picture, t->s.serviceAccess[k](x, y) == 1 ? kBlue : kRed);
          EXPECT_EQ(onTop, 0);
        } else {
          EXPECT_EQ(picture, kGrey);
          EXPECT_EQ(onTop, 0);
        }
      }
    }
    EXPECT_EQ(t->ReportedView(), k);
  }
}

TEST(AccessView, ResidencesOfTheTownTurnBlueOrRed) {
  struct Case {
    int view;
    Tile residence;
    int picture;
  };
  const Case cases[] = {
      {1, ViewTown::kR1, kBlue}, {1, ViewTown::kR3, kBlue}, {1, ViewTown::kR4, kRed},
      {1, ViewTown::kR2, kRed},  {5, ViewTown::kR2, kBlue}, {5, ViewTown::kR4, kBlue},
      {5, ViewTown::kR1, kRed},  {4, ViewTown::kR2, kBlue}, {4, ViewTown::kR4, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << kLetters[c.view] << ", residence at (" << c.residence.first
                                    << ", " << c.residence.second << ")");
    auto t = MakeViewTown();
    t->View(c.view);
    for (Tile tile : FootprintOf(c.residence, 2)) EXPECT_EQ(t->Picture(tile), c.picture);
  }
}

TEST(AccessView, ColoursEachResidenceTileOnItsOwn) {
  auto t = MakeViewTown();
  const Tile r = ViewTown::kR4;  // no market access at all
  t->s.serviceAccess[1](r.first, r.second) = 1;
  t->s.serviceAccess[1](r.first + 1, r.second + 1) = 1;
  t->View(1);
  EXPECT_EQ(t->Picture({r.first, r.second}), kBlue);
  EXPECT_EQ(t->Picture({r.first + 1, r.second}), kRed);
  EXPECT_EQ(t->Picture({r.first, r.second + 1}), kRed);
  EXPECT_EQ(t->Picture({r.first + 1, r.second + 1}), kBlue);
}

TEST(AccessView, TheSelectedKindComesBackFromGrey) {
  struct Case {
    int greyIn, view;
    Tile origin;
    int side;
    std::vector<int> pictures, onTop;
  };
  const Case cases[] = {
      {2, 1, ViewTown::kMarket, 2, {8, 9, 10, 11}, {1, 1, 1, 0}},
      {1, 2, ViewTown::kSchool, 2, {25, 31, 26, 30}, {1, 1, 1, 0}},
      {1, 3, ViewTown::kTavern, 2, {44, 46, 45, 47}, {1, 1, 1, 0}},
      {1, 4, ViewTown::kChurch, 2, {14, 32, 18, 15}, {1, 1, 1, 0}},
      {1, 5, ViewTown::kDoctor, 1, {12}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << kLetters[c.greyIn] << " then " << kLetters[c.view]);
    auto t = MakeViewTown();
    t->View(c.greyIn);
    const std::vector<Tile> tiles = FootprintOf(c.origin, c.side);
    for (Tile tile : tiles) ASSERT_EQ(t->Picture(tile), kGrey);
    t->View(c.view);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_EQ(t->Picture(tiles[i]), c.pictures[i]);
      EXPECT_EQ(t->OnTop(tiles[i]), c.onTop[i]);
    }
  }
}

TEST(AccessView, ChurchViewKeepsTheChurchCornerFlat) {
  auto t = MakeViewTown();
  const Tile corner{ViewTown::kChurch.first + 1, ViewTown::kChurch.second + 1};
  t->s.drawOnTop(corner.first, corner.second) = 1;
  t->View(4);
  EXPECT_EQ(t->Picture(corner), 15);
  EXPECT_EQ(t->OnTop(corner), 0);
}

TEST(AccessView, SameLetterTwicePaintsTheSame) {
  auto t = MakeViewTown();
  t->Wipe();
  t->View(1);
  const Look first = LookOf(t->s);
  const std::vector<std::uint16_t> firstRepaint = t->RepaintedTiles();
  t->Wipe();
  t->View(1);
  EXPECT_EQ(t->s.tilePicture.cells, first.pictures.cells);
  EXPECT_EQ(t->s.drawOnTop.cells, first.onTop.cells);
  // The second repaint names only tiles the first painted, and they show what they showed.
  for (std::uint16_t tile : t->RepaintedTiles())
    EXPECT_NE(std::ranges::find(firstRepaint, tile), firstRepaint.end()) << tile / 64 << ", " << tile % 64;
}

// --- What a view repaints -------------------------------------------------------------------------------

TEST(ViewRedraw, AccessViewRepaintsTheColouredTilesOnTheMap) {
  auto t = MakeViewTown();
  t->Wipe();
  t->View(1);
  const Tile tavernCorner{ViewTown::kTavern.first + 1, ViewTown::kTavern.second + 1};
  const Tile marketCorner{ViewTown::kMarket.first + 1, ViewTown::kMarket.second + 1};
  struct Shown {
    Tile tile;
    int picture;
  };
  for (const Shown& c :
       {Shown{ViewTown::kR1, kBlue}, Shown{ViewTown::kR4, kRed}, Shown{ViewTown::kFarm, kGrey},
        Shown{tavernCorner, kGrey}, Shown{marketCorner, 11}}) {
    SCOPED_TRACE(testing::Message() << "tile (" << c.tile.first << ", " << c.tile.second << ")");
    EXPECT_TRUE(t->Repainted(c.tile));
    EXPECT_EQ(t->Picture(c.tile), c.picture);
  }
  // Ground and road far from any tall picture are not repainted.
  EXPECT_FALSE(t->Repainted({20, 25}));
  EXPECT_FALSE(t->Repainted({2, 10}));
}

// Ground and road in the shadow of a tall picture are repainted, so that nothing of a building that just
// turned flat is left standing over them; a tile out of its reach is not.
TEST(ViewRedraw, GroundUnderAnOverhangIsRepainted) {
  struct Case {
    int dx, dy;
    bool repainted;
  };
  const Case cases[] = {
      {0, 1, true},   {1, 0, true},   {1, 1, true},    {1, 2, true},  {2, 1, true},
      {2, 2, true},   {2, 0, false},  {0, 2, false},   {3, 3, false}, {1, 3, false},
      {-1, 0, false}, {0, -1, false}, {-1, -1, false}, {2, 3, false},
  };
  for (bool road : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (road ? "road" : "ground") << ", tall tile at +(" << c.dx << ", " << c.dy << ")");
      auto t = construction_test::MakeTown();
      const Tile under{10, 10};
      if (road) {
        t->s.tileCode(10, 10) = 7;
        t->s.tilePicture(10, 10) = 1;
      }
      // A doctor that the market view turns grey.
      t->s.tileCode(10 + c.dx, 10 + c.dy) = 6;
      t->s.tilePicture(10 + c.dx, 10 + c.dy) = 12;
      t->s.drawOnTop(10 + c.dx, 10 + c.dy) = 1;
      t->s.viewMode = 1;
      simulation::ApplyViewMode(t->world);
      t->Keep();
      EXPECT_EQ(t->Repainted(under), c.repainted);
      EXPECT_EQ(t->Picture(under), road ? 1 : 0) << "as it was";
    }
  }
}

TEST(ViewRedraw, LeavesNoRedrawFlagBehind) {
  for (int view = 0; view <= 5; ++view) {
    SCOPED_TRACE(kLetters[view]);
    auto t = MakeViewTown();
    t->s.redrawFlag(31, 31) = 1;
    t->View(view);
    for (int x = 0; x <= 31; ++x)
      for (int y = 0; y <= 31; ++y) ASSERT_EQ(t->s.redrawFlag(x, y), 0) << x << ", " << y;
  }
}

// The views change pictures and drawing flags only; the game goes on as it was.
TEST(ViewRedraw, ChangesNothingButPicturesAndFlags) {
  for (int view = 0; view <= 5; ++view) {
    SCOPED_TRACE(kLetters[view]);
    auto t = MakeViewTown();
    t->s.viewMode = view;
    auto before = std::make_unique<core::GameState>();
    std::memcpy(before.get(), &t->s, sizeof(core::GameState));
    simulation::ApplyViewMode(t->world);
    before->tilePicture = t->s.tilePicture;
    before->drawOnTop = t->s.drawOnTop;
    std::memcpy(&before->blitCount, &t->s.blitCount, sizeof(core::Number));
    EXPECT_TRUE(construction_test::SameState(construction_test::Bytes(*before), t->s));
  }
}

// --- Back to the normal view ----------------------------------------------------------------------------

TEST(NormalView, RestoresEveryBuildingFromEachAccessView) {
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(kLetters[k]);
    auto t = MakeViewTown();
    const Look placed = LookOf(t->s);
    t->View(k);
    ASSERT_NE(t->s.tilePicture.cells, placed.pictures.cells);
    t->View(0);
    EXPECT_EQ(t->s.tilePicture.cells, placed.pictures.cells);
    EXPECT_EQ(t->s.drawOnTop.cells, placed.onTop.cells);
    EXPECT_EQ(t->ReportedView(), 0);
  }
}

TEST(NormalView, ResidencesGetTheirLevelBack) {
  auto t = MakeViewTown();
  // Housing enough for an apartment on R2's tiles: the normal view shows the level the housing gives.
  const Tile r = ViewTown::kR2;
  for (Tile tile : FootprintOf(r, 2)) t->s.tileHousing(tile.first, tile.second) = 10;
  t->View(5);
  ASSERT_EQ(t->Picture(r), kBlue);
  ASSERT_EQ(t->OnTop(r), 0);
  t->View(0);
  const int apartment[] = {3, 5, 6, 7};
  const int onTop[] = {1, 0, 0, 0};
  const std::vector<Tile> tiles = FootprintOf(r, 2);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t->Picture(tiles[i]), apartment[i]);
    EXPECT_EQ(t->OnTop(tiles[i]), onTop[i]);
  }
  EXPECT_EQ(t->Picture(ViewTown::kR4), 4);  // the untouched tent of R4
}

TEST(NormalView, FarmsShowTheCropOfThisPointInTheMonth) {
  struct Case {
    int animation, ticksPerMonth, monthTick, picture;
  };
  const Case cases[] = {
      {1, 30, 1, 13}, {1, 30, 10, 13}, {1, 30, 11, 54}, {1, 30, 19, 54}, {1, 30, 20, 55}, {1, 30, 30, 55},
      {1, 16, 5, 13}, {1, 16, 6, 54},  {1, 16, 10, 55}, {1, 25, 16, 55}, {0, 30, 25, 13}, {0, 16, 12, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "animation " << c.animation << ", " << c.ticksPerMonth
                                    << " ticks a month, tick " << c.monthTick);
    auto t = MakeViewTown();
    t->View(1);
    t->s.farmAnimationOn = c.animation;
    t->s.ticksPerMonth = c.ticksPerMonth;
    t->s.monthTick = c.monthTick;
    t->Wipe();
    t->View(0);
    for (Tile tile : FootprintOf(ViewTown::kFarm, 3)) {
      EXPECT_EQ(t->Picture(tile), c.picture);
      EXPECT_EQ(t->OnTop(tile), 0);
    }
    EXPECT_TRUE(t->Repainted({ViewTown::kFarm.first + 2, ViewTown::kFarm.second + 2}));
  }
}

TEST(NormalView, RepaintsTheFlatTilesOfTheTown) {
  auto t = MakeViewTown();
  t->View(2);
  t->Wipe();
  t->View(0);
  const Tile marketCorner{ViewTown::kMarket.first + 1, ViewTown::kMarket.second + 1};
  struct Shown {
    Tile tile;
    int picture;
  };
  for (const Shown& c : {Shown{ViewTown::kR4, 4}, Shown{marketCorner, 11}, Shown{ViewTown::kFarm, 13}}) {
    SCOPED_TRACE(testing::Message() << "tile (" << c.tile.first << ", " << c.tile.second << ")");
    EXPECT_TRUE(t->Repainted(c.tile));
    EXPECT_EQ(t->Picture(c.tile), c.picture);
  }
  EXPECT_FALSE(t->Repainted({20, 25}));  // empty land is not repainted
}

}  // namespace
