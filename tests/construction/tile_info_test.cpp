#include "construction/tile_info.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "render/texts.h"
#include "simulation/tick_fixture.h"
#include "town.h"

namespace {

using construction_test::Bytes;
using construction_test::MakeTown;
using construction_test::SameState;
using construction_test::Tile;
using construction_test::Town;

// What the panel shows, in the order of its lines, with the name from the side panel first.
struct Panel {
  std::string name, effect, housing, maintenance, market, church, school, doctor, tavern, total;
  friend bool operator==(const Panel&, const Panel&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Panel& p) {
    return os << p.name << " | " << p.effect << " | " << p.housing << " | " << p.maintenance << " | "
              << p.market << " | " << p.church << " | " << p.school << " | " << p.doctor << " | " << p.tavern
              << " | " << p.total;
  }
};

// What the information tool reported last: the rule's description of the tile, as the panel will show it.
Panel Read(const Town& t) {
  for (auto e = t.reported.rbegin(); e != t.reported.rend(); ++e) {
    if (e->kind != context::EventKind::tileDescribed) continue;
    const render::TileLines d = render::TileDescriptionLines(e->tile);
    return {d.name,      d.effectArea, d.housing,   d.maintenance, d.access[0],
            d.access[3], d.access[1],  d.access[4], d.access[2],   d.verdict};
  }
  return {};
}

// What the information tool reported last of what a home lacks for the next level, in the panel's words.
std::string Growth(const Town& t) {
  for (auto e = t.reported.rbegin(); e != t.reported.rend(); ++e)
    if (e->kind == context::EventKind::tileDescribed) return render::TileDescriptionLines(e->tile).growth;
  return {};
}

// A residence written straight into the grids: codes 11..14, one picture set, one id, housing per tile.
void Residence(Town& t, int x, int y, std::array<int, 4> pictures, double housing, std::uint32_t id) {
  core::GameState& s = t.s;
  for (int i = 0; i < 4; ++i) {
    const int tx = x + i % 2, ty = y + i / 2;
    s.tileCode(tx, ty) = 11 + i;
    s.tilePicture(tx, ty) = static_cast<std::int16_t>(pictures[static_cast<std::size_t>(i)]);
    s.buildingId(tx, ty) = id;
    s.tileHousing(tx, ty) = housing;
  }
}

constexpr std::array<int, 4> kTent{4, 4, 4, 4}, kHouse{19, 35, 33, 34}, kApartment{3, 5, 6, 7};

const Panel kNoService{"",
                       "",
                       "",
                       "",
                       "Market access:-",
                       "Church access:-",
                       "School access:-",
                       "Doctor access:-",
                       "Tavern access:-",
                       "Total:-"};

Panel NotAResidence(const char* name, const char* effect, const char* maintenance) {
  Panel p = kNoService;
  p.name = name, p.effect = effect, p.housing = "Max. housing:-", p.maintenance = maintenance;
  return p;
}

TEST(TileInfo, EveryKindOfTile) {
  struct Case {
    const char* what;
    int tool;  // built at (10, 10) next to the road at (9, 10); 0 = nothing
    Tile clicked;
    Panel shown;
  };
  const Case cases[] = {
      {"empty land", 0, {10, 10}, NotAResidence("EMPTY LAND", "Effect area:-", "Maintenance:-")},
      {"road", 0, {9, 10}, NotAResidence("ROAD", "Effect area:-", "Maintenance:0")},
      {"market origin", 2, {10, 10}, NotAResidence("MARKET", "Effect area:5x5", "Maintenance:50")},
      {"market far tile", 2, {11, 11}, NotAResidence("MARKET", "Effect area:5x5", "Maintenance:50")},
      {"school", 3, {11, 10}, NotAResidence("SCHOOL", "Effect area:6x6", "Maintenance:50")},
      {"tavern", 4, {10, 11}, NotAResidence("TAVERN", "Effect area:4x4", "Maintenance:50")},
      {"church", 5, {10, 10}, NotAResidence("CHURCH", "Effect area:5x5", "Maintenance:50")},
      {"doctor", 6, {10, 10}, NotAResidence("DOCTOR", "Effect area:4x4", "Maintenance:50")},
      {"farm", 9, {12, 11}, NotAResidence("FARM", "Effect area:-", "Maintenance:20")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = MakeTown();
    t->Click(8, 9, 10);
    if (c.tool != 0) t->Click(c.tool, 10, 10);
    t->Click(10, c.clicked);
    EXPECT_EQ(Read(*t), c.shown);
  }
}

TEST(TileInfo, HousingOfTentsHousesAndApartments) {
  struct Case {
    const char* what;
    std::array<int, 4> pictures;
    double perTile;
    Tile clicked;
    const char* name;
    const char* housing;
  };
  const Case cases[] = {
      {"tent: its own tile", kTent, 2, {11, 11}, "TENT", "Max. housing:2"},
      {"tent with a fraction", kTent, 3.9, {10, 10}, "TENT", "Max. housing:3"},
      {"house: four tiles", kHouse, 6, {10, 11}, "HOUSE", "Max. housing:24"},
      {"house, fractions summed first", kHouse, 7.2, {11, 10}, "HOUSE", "Max. housing:28"},
      {"apartment", kApartment, 12, {11, 11}, "APARTMENT", "Max. housing:48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = MakeTown();
    Residence(*t, 10, 10, c.pictures, c.perTile, 5);
    // Neighbours with other ids within reach of the sum do not count.
    Residence(*t, 12, 10, kHouse, 100, 6);
    Residence(*t, 8, 8, kHouse, 100, 4);
    t->Click(10, c.clicked);
    const Panel p = Read(*t);
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.housing, c.housing);
    EXPECT_EQ(p.maintenance, "Maintenance:0");
    EXPECT_EQ(p.effect, "Effect area:-");
  }
}

// Each access line reads its own service grid: market 1, school 2, tavern 3, church 4, doctor 5.
TEST(TileInfo, AccessLinesFollowTheClickedTile) {
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    auto t = MakeTown();
    Residence(*t, 10, 10, kTent, 4, 1);
    t->s.serviceAccess[k](11, 10) = 1;
    t->Click(10, 11, 10);
    const Panel p = Read(*t);
    EXPECT_EQ(p.market, k == 1 ? "Market access:Yes" : "Market access:No");
    EXPECT_EQ(p.school, k == 2 ? "School access:Yes" : "School access:No");
    EXPECT_EQ(p.tavern, k == 3 ? "Tavern access:Yes" : "Tavern access:No");
    EXPECT_EQ(p.church, k == 4 ? "Church access:Yes" : "Church access:No");
    EXPECT_EQ(p.doctor, k == 5 ? "Doctor access:Yes" : "Doctor access:No");
    // Another tile of the same residence without the flag says No.
    t->Click(10, 10, 10);
    EXPECT_EQ(Read(*t).market, "Market access:No");
  }
}

TEST(TileInfo, TheVerdictCountsTheAreasOverTheTile) {
  const char* verdicts[] = {"Total:Very bad", "Total:Bad",       "Total:Neutral",
                            "Total:Good",     "Total:Very good", "Total:Perfect"};
  for (int n = 0; n <= 5; ++n) {
    SCOPED_TRACE(n);
    auto t = MakeTown();
    Residence(*t, 10, 10, kTent, 2, 1);
    for (int k = 1; k <= n; ++k) core::EffectArea(t->s, k)(10, 11) = 1;
    core::EffectArea(t->s, 5)(10, 10) = 1;  // the neighbouring tile's areas do not count
    t->Click(10, 10, 11);
    EXPECT_EQ(Read(*t).total, verdicts[n]);
  }
}

TEST(TileInfo, InsideEveryAreaWithoutAccessIsPerfectWithAllNo) {
  auto t = MakeTown();
  Residence(*t, 10, 10, kTent, 2, 1);
  for (int k = 1; k <= 5; ++k) core::EffectArea(t->s, k)(10, 10) = 1;
  t->Click(10, 10, 10);
  const Panel p = Read(*t);
  EXPECT_EQ(p, (Panel{"TENT", "Effect area:-", "Max. housing:2", "Maintenance:0", "Market access:No",
                      "Church access:No", "School access:No", "Doctor access:No", "Tavern access:No",
                      "Total:Perfect"}));
}

// In an access view residence tiles show colours; the panel names the level the normal view gives back.
TEST(TileInfo, AResidenceInAnAccessViewIsNamedByItsHousing) {
  struct Case {
    double weakest;
    const char* name;
    const char* housing;
  };
  const Case cases[] = {
      {4, "TENT", "Max. housing:12"}, {6, "HOUSE", "Max. housing:42"}, {10, "APARTMENT", "Max. housing:46"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = MakeTown();
    Residence(*t, 10, 10, {16, 17, 16, 16}, 12, 1);
    t->s.tileHousing(11, 11) = c.weakest;
    t->s.viewMode = 1;
    t->Click(10, 10, 10);
    EXPECT_EQ(Read(*t).name, c.name);
    // A tent shows its own tile, a house or apartment the whole building.
    EXPECT_EQ(Read(*t).housing, c.weakest <= 4 ? "Max. housing:12" : c.housing);
  }
}

// Below the lines, the first thing the level above the one shown lacks, by the level rule's own reckoning
// (the table of needs is the simulation's test): nothing at the top level or for a home that can grow, in
// an access view from the level its housing gives, and the same whichever tile is clicked.
TEST(TileInfo, NamesWhatTheNextLevelLacks) {
  struct Case {
    const char* what;
    std::array<int, 4> pictures;
    double perTile;             // housing of each tile
    std::vector<int> services;  // reaching every tile
    Tile clicked;
    const char* growth;
  };
  const Case cases[] = {
      {"a tent with a market: a house needs more", kTent, 4, {1}, {10, 10}, "Needs church access to grow"},
      {"a house with market and church", kHouse, 6, {1, 4}, {11, 10}, "Needs school access to grow"},
      {"an apartment: no level above", kApartment, 2, {}, {10, 11}, ""},
      {"a tent its housing already makes a house", kTent, 6, {1, 4}, {10, 10}, ""},
      {"a house in an access view", {16, 17, 16, 16}, 6, {1, 4}, {10, 10}, "Needs school access to grow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = MakeTown();
    Residence(*t, 10, 10, c.pictures, c.perTile, 5);
    for (int tile = 0; tile < 4; ++tile) {
      const int x = 10 + tile % 2, y = 10 + tile / 2;
      t->s.tileServiceCount(x, y) = static_cast<double>(c.services.size());
      for (int k : c.services) t->s.serviceAccess[k](x, y) = 1;
    }
    t->s.viewMode = core::LevelOfPicture(c.pictures[0]) ? 0 : 1;  // the colours of the market view
    t->Click(10, c.clicked);
    EXPECT_EQ(Growth(*t), c.growth);
  }
  // Whichever tile is clicked, the residence's tiles are asked from its origin on: the origin, without
  // the market the others have, speaks first.
  auto t = MakeTown();
  Residence(*t, 10, 10, kTent, 4, 5);
  for (const auto& [x, y] : {Tile{11, 10}, Tile{10, 11}, Tile{11, 11}}) {
    t->s.serviceAccess[1](x, y) = 1;
    t->s.tileServiceCount(x, y) = 1;
  }
  t->s.tileHousing(10, 10) = 2;
  t->Click(10, 11, 11);
  EXPECT_EQ(Growth(*t), "Needs market access to grow");
}

// What the information tool reported last of empty land, in the panel's words: the fertility line and the
// farm's line; empty when it told of none.
std::string Land(const Town& t) {
  for (auto e = t.reported.rbegin(); e != t.reported.rend(); ++e)
    if (e->kind == context::EventKind::tileDescribed) return render::TileDescriptionLines(e->tile).land;
  return {};
}

// The food a farm brings in over a year on land of `fertility`, as the game plays it: farms built with the
// farm tool on a new game's empty board, no one to eat, twelve month ends of the monthly tick, the store's
// gain shared out. Three farms, because their month's harvest is a whole number on every land the game
// offers, and the store, which drops a month's fraction, then keeps all of it.
double FoodAFarmBringsInAYear(double fertility) {
  constexpr int kFarms = 3;
  auto t = tick_test::MakeSettlement();
  t->session.landFertility = fertility;
  t->s.gold = 10000;
  for (int i = 0; i < kFarms; ++i) {
    t->s.currentTool = static_cast<int>(core::Tool::farm);
    t->s.cursorTileX = 4 + 4 * i;
    t->s.cursorTileY = 10;
    construction::MapClick(t->world);
  }
  EXPECT_EQ(t->s.farmCount, kFarms);
  t->s.foodStored = 0;
  for (int month = 1; month <= 12; ++month) t->ToMonthEnd();
  EXPECT_EQ(t->s.population, 0) << "no one ate";
  return t->s.foodStored / kFarms;
}

// The figure in a line of words.
double FigureIn(const std::string& line) {
  const std::size_t at = line.find_first_of("0123456789");
  return at == std::string::npos ? -1 : std::stod(line.substr(at));
}

// Empty land tells the map's fertility, by the name the open-play choices and the campaign's briefings
// give it, and what a farm brings in there in a year, which is what the month ends bring in.
TEST(TileInfo, EmptyLandTellsItsFertilityAndAFarmsYearOfFood) {
  struct Case {
    double fertility;
    const char* fertilityLine;
    const char* farmLine;
  };
  const Case cases[] = {
      {1.2, "Land fertility: Good (1.2)", "A farm yields 480 food a year"},
      {1, "Land fertility: Normal (1)", "A farm yields 400 food a year"},
      {0.8, "Land fertility: Bad (0.8)", "A farm yields 320 food a year"},
      // No choice gives another figure; a saved game may hold one.
      {1.5, "Land fertility: 1.5", "A farm yields 600 food a year"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fertility);
    auto t = MakeTown();
    t->session.landFertility = c.fertility;
    t->Click(10, 12, 7);
    EXPECT_EQ(Read(*t).name, "EMPTY LAND");
    const std::string land = Land(*t);
    EXPECT_EQ(land, std::string(c.fertilityLine) + "\n" + c.farmLine);
    const std::string farmLine = land.substr(land.find('\n') + 1);
    EXPECT_EQ(FigureIn(farmLine), FoodAFarmBringsInAYear(c.fertility));
  }
}

// Only empty land tells of the land: a road, a farm, a market and a home do not.
TEST(TileInfo, NothingButEmptyLandTellsOfTheLand) {
  auto t = MakeTown();
  t->Click(8, 9, 10);
  t->Click(2, 10, 10);
  t->Click(9, 14, 14);
  Residence(*t, 20, 20, kTent, 2, 40);
  for (Tile clicked : {Tile{9, 10}, Tile{11, 11}, Tile{15, 15}, Tile{20, 21}}) {
    SCOPED_TRACE(testing::Message() << clicked.first << "," << clicked.second);
    t->Click(10, clicked);
    EXPECT_NE(Read(*t).name, "EMPTY LAND");
    EXPECT_EQ(Land(*t), "");
  }
  t->Click(10, 25, 25);
  EXPECT_NE(Land(*t), "") << "and empty land beside them does";
}

// Whatever is shown, the information tool changes nothing but the panel: not the map, not the treasury,
// and it reports no notice of its own (what a home lacks rides in the description), in any view.
TEST(TileInfo, ChangesNothingElse) {
  for (double view : {0.0, 3.0}) {
    SCOPED_TRACE(view);
    auto t = MakeTown();
    t->Click(8, 9, 10);
    t->Click(2, 10, 12);
    Residence(*t, 10, 10, kTent, 2, 9);
    t->s.gold = 0;
    t->s.viewMode = view;
    t->s.currentTool = 10;
    t->s.cursorTileX = 10, t->s.cursorTileY = 10;
    const auto before = Bytes(t->s);
    construction::MapClick(t->world);
    ASSERT_EQ(t->world.report.size(), 1u) << "no notice, no sound, no redraw";
    EXPECT_EQ(t->world.report[0].kind, context::EventKind::tileDescribed);
    EXPECT_EQ(t->world.report[0].tile.residenceLevel, static_cast<int>(core::ResidenceLevel::tent));
    EXPECT_TRUE(SameState(before, t->s));
    t->Keep();
    EXPECT_EQ(Read(*t).name, "TENT");
  }
}

}  // namespace
