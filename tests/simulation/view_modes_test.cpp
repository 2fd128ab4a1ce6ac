#include "simulation/view_modes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "construction/town.h"
#include "core/catalogue.h"
#include "shell/toolkit/surface.h"
#include "shell/toolkit/ui.h"

namespace {

using construction_test::Tile;
using construction_test::TileCentre;

constexpr int kBlue = 16, kRed = 17, kGrey = 58;

// Flat pictures drawn as one-colour diamonds, so that the middle of a tile shows which picture the flat
// pass last painted there. Tall pictures stay empty: the tall pass then paints nothing over the middles.
constexpr std::uint32_t kGroundColour = 0x40A040, kGreenColour = 0x30C030, kRoadColour = 0xC0A080,
                        kTentColour = 0xF0F0E0, kBlueColour = 0x2040FF, kRedColour = 0xFF2020,
                        kGreyColour = 0x808080, kCrop13 = 0x604020, kCrop54 = 0x70A030, kCrop55 = 0xE0C040,
                        kMarketCorner = 0xA06060, kNothingYet = 0x010203;

// A town along a road on y = 10 from x = 2 to 26, laid by the player's own clicks: services first, so
// that the road already reaches them when the residences are placed.
//   above the road: market (3, 8), residence R1 (6, 8), school (9, 8), tavern (12, 8), church (15, 8),
//                   residence R2 (18, 8), doctor (21, 9)
//   below the road: residence R3 (3, 11), residence R4 (24, 11)
//   away from it:   farm (10, 20); green grass (picture 28) at (5, 16) and a castle tower (59) at (28, 28)
struct ViewTown : construction_test::Town {
  static constexpr Tile kMarket{3, 8}, kSchool{9, 8}, kTavern{12, 8}, kChurch{15, 8}, kDoctor{21, 9};
  static constexpr Tile kR1{6, 8}, kR2{18, 8}, kR3{3, 11}, kR4{24, 11}, kFarm{10, 20};
  static constexpr Tile kGreen{5, 16}, kTower{28, 28};

  ViewTown() {
    s.farmAnimationOn = 0;
    s.ticksPerMonth = 30;
    s.monthTick = 1;
    for (int x = 2; x <= 26; ++x) Click(8, x, 10);
    Click(2, kMarket);
    Click(3, kSchool);
    Click(4, kTavern);
    Click(5, kChurch);
    Click(6, kDoctor);
    for (Tile r : {kR1, kR2, kR3, kR4}) Click(1, r);
    Click(9, kFarm);
    s.tilePicture(kGreen.first, kGreen.second) = 28;
    s.tilePicture(kTower.first, kTower.second) = 59;
    s.drawOnTop(kTower.first, kTower.second) = 1;
    platform.effects.clear();

    construction_test::SetDiamondPicture(pictures, 0, kGroundColour);
    construction_test::SetDiamondPicture(pictures, 28, kGreenColour);
    for (int road : {1, 2, 37, 49, 50, 51, 52})
      construction_test::SetDiamondPicture(pictures, road, kRoadColour);
    construction_test::SetDiamondPicture(pictures, 4, kTentColour);
    construction_test::SetDiamondPicture(pictures, kBlue, kBlueColour);
    construction_test::SetDiamondPicture(pictures, kRed, kRedColour);
    construction_test::SetDiamondPicture(pictures, kGrey, kGreyColour);
    construction_test::SetDiamondPicture(pictures, 13, kCrop13);
    construction_test::SetDiamondPicture(pictures, 54, kCrop54);
    construction_test::SetDiamondPicture(pictures, 55, kCrop55);
    construction_test::SetDiamondPicture(pictures, 11, kMarketCorner);
  }

  void View(int mode) {
    s.viewMode = mode;
    simulation::ApplyViewMode(game);
    Show();
  }
  // The player's click on the letter seer(i), through the window's input dispatch.
  void Letter(int i) {
    const shell::Widget& letter = *game.controls.side.seer[static_cast<std::size_t>(i)];
    shell::MouseDown(ui, shell::WindowX(letter) + letter.w / 2, shell::WindowY(letter) + letter.h / 2);
  }
  // The view the rules reported last; -1 when none.
  int ReportedView() const {
    for (auto e = reported.rbegin(); e != reported.rend(); ++e)
      if (e->kind == context::EventKind::viewChanged) return static_cast<int>(e->value);
    return -1;
  }
  // Forgets everything painted so far: only what the next redraw paints shows afterwards.
  void WipeSurface() { shell::Clear(game.picScroll, kNothingYet); }
  std::uint32_t Shown(Tile t) const {
    const auto [px, py] = TileCentre(t.first, t.second);
    return game.picScroll.At(px, py);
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
  t->View(1);
  const Look first = LookOf(t->s);
  const std::vector<std::uint32_t> firstPixels = t->game.picScroll.pixels;
  t->View(1);
  EXPECT_EQ(t->s.tilePicture.cells, first.pictures.cells);
  EXPECT_EQ(t->s.drawOnTop.cells, first.onTop.cells);
  EXPECT_EQ(t->game.picScroll.pixels, firstPixels);
}

// --- What a view repaints -------------------------------------------------------------------------------

TEST(ViewRedraw, AccessViewRepaintsTheColouredTilesOnTheMap) {
  auto t = MakeViewTown();
  t->WipeSurface();
  t->View(1);
  EXPECT_EQ(t->Shown(ViewTown::kR1), kBlueColour);
  EXPECT_EQ(t->Shown(ViewTown::kR4), kRedColour);
  EXPECT_EQ(t->Shown(ViewTown::kFarm), kGreyColour);
  EXPECT_EQ(t->Shown({ViewTown::kTavern.first + 1, ViewTown::kTavern.second + 1}), kGreyColour);
  EXPECT_EQ(t->Shown({ViewTown::kMarket.first + 1, ViewTown::kMarket.second + 1}), kMarketCorner);
  // Ground and road far from any tall picture are not repainted.
  EXPECT_EQ(t->Shown({20, 25}), kNothingYet);
  EXPECT_EQ(t->Shown({2, 10}), kNothingYet);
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
      construction_test::SetDiamondPicture(t->pictures, 0, kGroundColour);
      construction_test::SetDiamondPicture(t->pictures, 1, kRoadColour);
      const Tile under{10, 10};
      if (road) {
        t->s.tileCode(10, 10) = 7;
        t->s.tilePicture(10, 10) = 1;
      }
      // A doctor that the market view turns grey.
      t->s.tileCode(10 + c.dx, 10 + c.dy) = 6;
      t->s.tilePicture(10 + c.dx, 10 + c.dy) = 12;
      t->s.drawOnTop(10 + c.dx, 10 + c.dy) = 1;
      shell::Clear(t->game.picScroll, kNothingYet);
      t->s.viewMode = 1;
      simulation::ApplyViewMode(t->game);
      t->Show();
      const auto [px, py] = TileCentre(under.first, under.second);
      EXPECT_EQ(t->game.picScroll.At(px, py),
                c.repainted ? (road ? kRoadColour : kGroundColour) : kNothingYet);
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
    simulation::ApplyViewMode(t->game);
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
    t->WipeSurface();
    t->View(0);
    for (Tile tile : FootprintOf(ViewTown::kFarm, 3)) {
      EXPECT_EQ(t->Picture(tile), c.picture);
      EXPECT_EQ(t->OnTop(tile), 0);
    }
    const std::uint32_t colour = c.picture == 13 ? kCrop13 : c.picture == 54 ? kCrop54 : kCrop55;
    EXPECT_EQ(t->Shown({ViewTown::kFarm.first + 2, ViewTown::kFarm.second + 2}), colour);
  }
}

TEST(NormalView, RepaintsTheFlatTilesOfTheTown) {
  auto t = MakeViewTown();
  t->View(2);
  t->WipeSurface();
  t->View(0);
  EXPECT_EQ(t->Shown(ViewTown::kR4), kTentColour);
  EXPECT_EQ(t->Shown({ViewTown::kMarket.first + 1, ViewTown::kMarket.second + 1}), kMarketCorner);
  EXPECT_EQ(t->Shown(ViewTown::kFarm), kCrop13);
  EXPECT_EQ(t->Shown({20, 25}), kNothingYet);  // empty land is not repainted
}

// --- The letters, the legend and the puzzle goal bar ----------------------------------------------------

TEST(ViewLetters, EachLetterChoosesItsViewAndCaption) {
  const char* captions[] = {"Normal view",   "Market access", "School access",
                            "Tavern access", "Church access", "Doctor access"};
  for (int i = 0; i <= 5; ++i) {
    SCOPED_TRACE(kLetters[i]);
    auto t = MakeViewTown();
    t->Letter(i);
    EXPECT_EQ(t->s.viewMode, i);
    EXPECT_EQ(t->game.controls.side.currentview->caption, captions[i]);
    EXPECT_EQ(t->platform.effects, std::vector<std::string>{"sound1.wav"});
  }
}

TEST(ViewLetters, SilentWhenSoundEffectsAreOff) {
  auto t = MakeViewTown();
  t->session.soundEffectsOn = 0;
  t->Letter(1);
  t->Letter(0);
  EXPECT_EQ(t->s.viewMode, 0);
  EXPECT_TRUE(t->platform.effects.empty());
}

TEST(ViewLetters, LegendAndGoalBar) {
  struct Case {
    const char* what;
    int gameMode;
    bool statusOpen, legendBefore, goalBarBefore;
    int letter;
    bool legendAfter, goalBarAfter;
  };
  const Case cases[] = {
      {"access view in open play", 15, false, false, false, 1, true, false},
      {"access view over the status report", 15, true, false, false, 2, false, false},
      {"access view in a puzzle", 23, false, false, true, 3, true, false},
      {"access view in a puzzle over the status report", 23, true, false, true, 5, false, false},
      {"first puzzle", 20, false, false, true, 4, true, false},
      {"normal view in open play", 15, false, true, false, 0, false, false},
      {"normal view in a puzzle", 23, false, true, false, 0, false, true},
      {"normal view in the first puzzle", 20, false, true, false, 0, false, true},
      {"normal view in a puzzle, bar already shown", 29, false, false, true, 0, false, true},
      {"normal view in a campaign mission", 10, false, true, false, 0, false, false},
      {"normal view in the demonstration", 16, false, true, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = MakeViewTown();
    context::Controls& ctl = t->game.controls;
    t->session.gameMode = c.gameMode;
    ctl.status.statusframe->visible = c.statusOpen;
    ctl.bars.Frame13->visible = c.legendBefore;
    ctl.bars.Frame21->visible = c.goalBarBefore;
    ctl.bars.Frame13->x = 5;
    ctl.bars.Frame13->y = 7;
    t->Letter(c.letter);
    EXPECT_EQ(ctl.bars.Frame13->visible, c.legendAfter);
    EXPECT_EQ(ctl.bars.Frame21->visible, c.goalBarAfter);
    EXPECT_EQ(ctl.status.statusframe->visible, c.statusOpen);
    if (c.legendAfter) {
      EXPECT_EQ(ctl.bars.Frame13->x, 100);
      EXPECT_EQ(ctl.bars.Frame13->y, 520);
    }
  }
}

TEST(ViewLetters, NormalViewAfterAnAccessViewInAPuzzle) {
  auto t = MakeViewTown();
  context::Controls& ctl = t->game.controls;
  t->session.gameMode = 21;
  ctl.bars.Frame21->visible = true;
  t->Letter(1);
  t->Letter(3);
  EXPECT_TRUE(ctl.bars.Frame13->visible);
  EXPECT_FALSE(ctl.bars.Frame21->visible);
  t->Letter(0);
  EXPECT_FALSE(ctl.bars.Frame13->visible);
  EXPECT_TRUE(ctl.bars.Frame21->visible);
  EXPECT_EQ(t->Picture(ViewTown::kMarket), 8);
}

TEST(Legend, FourLinesInsideTheBar) {
  auto t = MakeViewTown();
  const shell::Widget* bar = t->game.controls.bars.Frame13;
  std::vector<std::string> captions;
  for (const shell::Widget& w : t->ui.widgets) {
    if (w.parent != bar) continue;
    captions.push_back(w.caption);
    EXPECT_GE(w.x, 0) << w.caption;
    EXPECT_GE(w.y, 0) << w.caption;
    EXPECT_LE(w.x + w.w, bar->w) << w.caption;
    EXPECT_LE(w.y + w.h, bar->h) << w.caption;
  }
  const std::vector<std::string> expected{
      "LEGEND:", "Blue:Residences which have access to the selected building   ",
      "Red:Residences which do not have access to the selected building   ",
      "Grey:Non residential buildings"};
  EXPECT_EQ(captions, expected);
}

}  // namespace
