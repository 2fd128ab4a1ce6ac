/*
 * Checks the building catalogue's lookup tables against values written out by hand: how tile codes
 * map to kinds and back, what each kind costs and covers, which pictures a placed building or a
 * residence level uses and whether each is drawn on top, the order of the five services, which
 * road picture fits each neighbour set, and how tool codes map to tools. ExpectedKind is a
 * separate reference mapping that KindOf is compared with over every code from 0 to 99. Several
 * tests walk the exported tables (kinds, levels, roadPieces, tools) so that every entry in them
 * must agree with the accessor functions.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace core {
namespace {

// ---- Building codes ----------------------------------------------------------------------------------

Kind ExpectedKind(int code) {
  // The single-tile kinds and the farm range are tested before the two-by-two sets; any other
  // code, 0 included, falls through to empty. For example 85 gives farm, 15 gives empty.
  if (code == 6) return Kind::doctor;
  if (code == 7) return Kind::road;
  if (code >= 81 && code <= 89) return Kind::farm;
  const std::set<int> residence{11, 12, 13, 14}, market{21, 22, 23, 24}, school{31, 32, 33, 34},
      tavern{41, 42, 43, 44}, church{51, 52, 53, 54};
  if (residence.count(code)) return Kind::residence;
  if (market.count(code)) return Kind::market;
  if (school.count(code)) return Kind::school;
  if (tavern.count(code)) return Kind::tavern;
  if (church.count(code)) return Kind::church;
  return Kind::empty;
}

TEST(BuildingCodes, EveryCodeFrom0To99HasItsKind) {
  for (int code = 0; code <= 99; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(KindOf(code), ExpectedKind(code));
    // Code 0 has kind empty yet is still a building code, so IsBuildingCode holds for exactly the
    // codes that have a kind, plus 0.
    EXPECT_EQ(IsBuildingCode(code), code == 0 || ExpectedKind(code) != Kind::empty);
  }
}

TEST(BuildingCodes, FarmRangeStopsAt80And90) {
  EXPECT_EQ(KindOf(80), Kind::empty);
  EXPECT_EQ(KindOf(81), Kind::farm);
  EXPECT_EQ(KindOf(89), Kind::farm);
  EXPECT_EQ(KindOf(90), Kind::empty);
}

TEST(BuildingCodes, ValuesNoBuildingWritesAreNotBuildingCodes) {
  // KindOf and IsBuildingCode take doubles, so fractions, out-of-range values, a huge value and
  // NaN are all checked. NaN fails every comparison, so this case shows it is not treated as lying
  // inside any range.
  for (double v : {-1.0, 0.5, 11.5, 85.5, 100.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(KindOf(v), Kind::empty);
    EXPECT_FALSE(IsBuildingCode(v));
  }
}

TEST(BuildingCodes, FarmTileCodeIs81Plus3DxPlusDy) {
  // Indexed [dx][dy], so the code is 81 + 3*dx + dy; for dx = 1, dy = 2 that is 81 + 3 + 2 = 86.
  const int expected[3][3] = {{81, 82, 83}, {84, 85, 86}, {87, 88, 89}};  // [dx][dy]
  for (int dx = 0; dx < 3; ++dx) {
    for (int dy = 0; dy < 3; ++dy) {
      EXPECT_EQ(CodeOf(Kind::farm, dx, dy), expected[dx][dy]) << dx << "," << dy;
      EXPECT_EQ(KindOf(CodeOf(Kind::farm, dx, dy)), Kind::farm);
    }
  }
}

TEST(BuildingCodes, TwoByTwoTilesAreOriginPlusXPlusYPlusXY) {
  struct Case {
    Kind kind;
    int origin, plusX, plusY, plusXY;
  };
  // For every two-by-two kind the code is origin + dx + 2*dy: the market's +y tile is 21 + 0 + 2 =
  // 23.
  for (const Case& c : {Case{Kind::residence, 11, 12, 13, 14}, Case{Kind::market, 21, 22, 23, 24},
                        Case{Kind::school, 31, 32, 33, 34}, Case{Kind::tavern, 41, 42, 43, 44},
                        Case{Kind::church, 51, 52, 53, 54}}) {
    SCOPED_TRACE(c.origin);
    EXPECT_EQ(CodeOf(c.kind, 0, 0), c.origin);
    EXPECT_EQ(CodeOf(c.kind, 1, 0), c.plusX);
    EXPECT_EQ(CodeOf(c.kind, 0, 1), c.plusY);
    EXPECT_EQ(CodeOf(c.kind, 1, 1), c.plusXY);
  }
}

TEST(BuildingCodes, OriginCodeOfEveryKindIsItsOriginTile) {
  struct Case {
    Kind kind;
    int origin;
  };
  // Doctor and road cover one tile, so their origin code is their only code; the farm's origin is
  // the first of its nine codes.
  for (const Case& c :
       {Case{Kind::residence, 11}, Case{Kind::market, 21}, Case{Kind::school, 31}, Case{Kind::tavern, 41},
        Case{Kind::church, 51}, Case{Kind::doctor, 6}, Case{Kind::road, 7}, Case{Kind::farm, 81}}) {
    SCOPED_TRACE(c.origin);
    EXPECT_EQ(OriginCode(c.kind), c.origin);
    EXPECT_EQ(CodeOf(c.kind, 0, 0), c.origin);
    EXPECT_EQ(KindOf(c.origin), c.kind);
  }
}

// ---- Kinds: footprint, money, effect area ------------------------------------------------------------

TEST(Kinds, FootprintPriceMaintenanceRadiusAndRoad) {
  struct Case {
    Kind kind;
    int footprint, price, maintenance, radius;
    bool needsRoad;
  };
  // Footprint is the side length in tiles, so a farm covers nine tiles. Only road and farm need no
  // road.
  for (const Case& c : {Case{Kind::residence, 2, 10, 0, 0, true}, Case{Kind::market, 2, 40, 50, 5, true},
                        Case{Kind::school, 2, 75, 50, 6, true}, Case{Kind::tavern, 2, 50, 50, 4, true},
                        Case{Kind::church, 2, 60, 50, 5, true}, Case{Kind::doctor, 1, 40, 50, 4, true},
                        Case{Kind::road, 1, 5, 0, 0, false}, Case{Kind::farm, 3, 30, 20, 0, false}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(Footprint(c.kind), c.footprint);
    EXPECT_EQ(Price(c.kind), c.price);
    EXPECT_EQ(Maintenance(c.kind), c.maintenance);
    EXPECT_EQ(EffectRadius(c.kind), c.radius);
    EXPECT_EQ(NeedsRoad(c.kind), c.needsRoad);
  }
}

// ---- Pictures and top-layer flags -----------------------------------------------------------------------

TEST(Pictures, PlacementLooksOriginPlusXPlusYPlusXY) {
  struct Case {
    Kind kind;
    std::array<TileLook, 4> looks;
  };
  for (const Case& c : {
           // Each TileLook is {picture, drawOnTop}. A new residence shows picture 4 on all four
           // tiles, flat; every other two-by-two kind draws its first three tiles on top and its
           // +x+y tile flat.
           Case{Kind::residence, {{{4, 0}, {4, 0}, {4, 0}, {4, 0}}}},
           Case{Kind::market, {{{8, 1}, {9, 1}, {10, 1}, {11, 0}}}},
           Case{Kind::school, {{{25, 1}, {31, 1}, {26, 1}, {30, 0}}}},
           Case{Kind::tavern, {{{44, 1}, {46, 1}, {45, 1}, {47, 0}}}},
           Case{Kind::church, {{{14, 1}, {32, 1}, {18, 1}, {15, 0}}}},
       }) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(PlacementLook(c.kind, 0, 0), c.looks[0]);
    EXPECT_EQ(PlacementLook(c.kind, 1, 0), c.looks[1]);
    EXPECT_EQ(PlacementLook(c.kind, 0, 1), c.looks[2]);
    EXPECT_EQ(PlacementLook(c.kind, 1, 1), c.looks[3]);
  }
  EXPECT_EQ(PlacementLook(Kind::doctor, 0, 0), (TileLook{12, 1}));
  EXPECT_EQ(PlacementLook(Kind::road, 0, 0), (TileLook{1, 0}));
  for (int dx = 0; dx < 3; ++dx) {
    for (int dy = 0; dy < 3; ++dy) EXPECT_EQ(PlacementLook(Kind::farm, dx, dy), (TileLook{13, 0}));
  }
}

TEST(Pictures, TallSetIsExactlyThePicturesDrawnOnTop) {
  // Pictures 0 to 62 are checked, so a picture outside this set in that range must report not
  // tall.
  const std::set<int> tall{3, 8, 9, 10, 12, 14, 18, 25, 26, 31, 32, 44, 45, 46, 59, 60, 61};
  for (int picture = 0; picture <= 62; ++picture)
    EXPECT_EQ(IsTallPicture(picture), tall.count(picture) == 1) << picture;
}

TEST(Pictures, EveryFlagWrittenMatchesThePictureSize) {
  // Every drawOnTop flag in the kinds table must agree with IsTallPicture, so the two sources of
  // the same fact cannot drift apart.
  for (const KindInfo& info : kinds) {
    if (info.kind == Kind::empty) continue;
    for (int dx = 0; dx < info.footprint; ++dx) {
      for (int dy = 0; dy < info.footprint; ++dy) {
        const TileLook look = PlacementLook(info.kind, dx, dy);
        EXPECT_EQ(look.drawOnTop == 1, IsTallPicture(look.picture)) << look.picture;
      }
    }
  }
  // The residence levels' looks must keep the same agreement.
  for (const LevelInfo& level : levels) {
    for (const TileLook& look : level.looks)
      EXPECT_EQ(look.drawOnTop == 1, IsTallPicture(look.picture)) << look.picture;
  }
}

// ---- Residence levels
// ---------------------------------------------------------------------------------------

TEST(ResidenceLevels, EachLevelIsRecognisedFromAnyOfItsFourPictures) {
  struct Case {
    ResidenceLevel level;
    std::string_view name;
    std::array<int, 4> pictures;  // origin, +x, +y, +x+y
  };
  // Pictures are listed origin, +x, +y, +x+y, and index i maps to dx = i % 2, dy = i / 2: i = 2 is
  // (0, 1), which is the house's picture 33.
  for (const Case& c : {Case{ResidenceLevel::tent, "TENT", {4, 4, 4, 4}},
                        Case{ResidenceLevel::house, "HOUSE", {19, 35, 33, 34}},
                        Case{ResidenceLevel::apartment, "APARTMENT", {3, 5, 6, 7}}}) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 4; ++i) {
      const int dx = i % 2, dy = i / 2;
      EXPECT_EQ(LevelLook(c.level, dx, dy).picture, c.pictures[static_cast<std::size_t>(i)]);
      EXPECT_EQ(LevelOfPicture(c.pictures[static_cast<std::size_t>(i)]), c.level);
      // A tile's code stays a residence code whatever level its picture shows.
      EXPECT_EQ(KindOf(CodeOf(Kind::residence, dx, dy)), Kind::residence);
    }
  }
}

TEST(ResidenceLevels, OnlyTheApartmentOriginIsDrawnOnTop) {
  EXPECT_EQ(LevelLook(ResidenceLevel::apartment, 0, 0).drawOnTop, 1);
  for (ResidenceLevel level : {ResidenceLevel::tent, ResidenceLevel::house, ResidenceLevel::apartment}) {
    for (int i = 0; i < 4; ++i) {
      // The apartment origin is skipped here because the check before the loop expects it drawn on
      // top; picture 3 is in the tall set.
      if (level == ResidenceLevel::apartment && i == 0) continue;
      EXPECT_EQ(LevelLook(level, i % 2, i / 2).drawOnTop, 0);
    }
  }
}

TEST(ResidenceLevels, PicturesOfNoLevelNameNothing) {
  // Pictures belonging to roads, other buildings or farms name no level, so LevelOfPicture returns
  // an empty optional.
  for (int picture : {0, 1, 8, 13, 16, 17, 58}) {
    SCOPED_TRACE(picture);
    EXPECT_FALSE(LevelOfPicture(picture).has_value());
  }
}

// ---- Service index ----------------------------------------------------------------------------------------

TEST(Services, OrderIsMarketSchoolTavernChurchDoctor) {
  struct Case {
    int k;
    Kind kind;
    int radius;
  };
  // Services are numbered 1 to 5 and ServiceOf is the inverse of ServiceKind. The same radii as in
  // the kinds table are expected.
  for (const Case& c : {Case{1, Kind::market, 5}, Case{2, Kind::school, 6}, Case{3, Kind::tavern, 4},
                        Case{4, Kind::church, 5}, Case{5, Kind::doctor, 4}}) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(ServiceKind(c.k), c.kind);
    EXPECT_EQ(ServiceOf(c.kind), c.k);
    EXPECT_EQ(EffectRadius(ServiceKind(c.k)), c.radius);
  }
  // Kinds that give no service map to 0, and indices outside 1 to 5 map back to empty.
  for (Kind kind : {Kind::empty, Kind::residence, Kind::road, Kind::farm}) EXPECT_EQ(ServiceOf(kind), 0);
  EXPECT_EQ(ServiceKind(0), Kind::empty);
  EXPECT_EQ(ServiceKind(6), Kind::empty);
}

// ---- Road pieces
// --------------------------------------------------------------------------------------------

TEST(RoadPieces, PictureForEveryNeighbourSet) {
  struct Case {
    bool left, right, up, down;
    int picture;
  };
  for (const Case& c : {
           // With no neighbours or only vertical ones the straight piece 1 is used, and with only
           // horizontal ones piece 2. Exactly two perpendicular neighbours pick a corner from 49
           // to 52, and three or four pick the junction 37.
           Case{false, false, false, false, 1},
           Case{false, false, true, false, 1},
           Case{false, false, false, true, 1},
           Case{false, false, true, true, 1},
           Case{true, false, false, false, 2},
           Case{false, true, false, false, 2},
           Case{true, true, false, false, 2},
           Case{true, false, true, false, 49},
           Case{false, true, true, false, 50},
           Case{true, false, false, true, 51},
           Case{false, true, false, true, 52},
           Case{true, true, true, false, 37},
           Case{true, true, false, true, 37},
           Case{true, false, true, true, 37},
           Case{false, true, true, true, 37},
           Case{true, true, true, true, 37},
       }) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << c.up << c.down);
    EXPECT_EQ(RoadPicture(c.left, c.right, c.up, c.down), c.picture);
    EXPECT_TRUE(IsRoadPicture(c.picture));
  }
}

TEST(RoadPieces, TwoNeighbourPiecesJoinExactlyThoseNeighbours) {
  for (const RoadPiece& piece : roadPieces) {
    // 37 is skipped because it stands for several neighbour sets. Every other piece's joins mask
    // has exactly two bits, and feeding those bits back into RoadPicture must give the same piece.
    if (piece.picture == 37) continue;
    const bool l = piece.joins & joinLeft, r = piece.joins & joinRight, u = piece.joins & joinUp,
               d = piece.joins & joinDown;
    EXPECT_EQ(int{l} + int{r} + int{u} + int{d}, 2) << piece.picture;
    EXPECT_EQ(RoadPicture(l, r, u, d), piece.picture);
  }
  // Picture 0 and the tent's picture 4 are not road pieces.
  EXPECT_FALSE(IsRoadPicture(0));
  EXPECT_FALSE(IsRoadPicture(4));
}

// ---- Tools
// --------------------------------------------------------------------------------------------------

TEST(Tools, FootprintsByCode) {
  struct Case {
    int code, footprint;
  };
  // Tool codes run from 1 to 10. Only the farm tool, 9, covers three tiles; tools 6 to 8 and 10
  // cover one.
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{3, 2}, Case{4, 2}, Case{5, 2}, Case{6, 1}, Case{7, 1},
                        Case{8, 1}, Case{9, 3}, Case{10, 1}}) {
    SCOPED_TRACE(c.code);
    const std::optional<Tool> tool = ToolFromCode(c.code);
    ASSERT_TRUE(tool.has_value());
    EXPECT_EQ(ToolFootprint(*tool), c.footprint);
  }
}

TEST(Tools, FootprintEqualsTheKindTheToolPlaces) {
  for (const ToolInfo& info : tools) {
    // Tools that place no building are skipped. For the rest ToolFootprint must equal the
    // footprint of the kind they place, and ToolOf must lead back to the same tool.
    if (info.kind == Kind::empty) continue;
    SCOPED_TRACE(static_cast<int>(info.tool));
    EXPECT_EQ(ToolFootprint(info.tool), Footprint(info.kind));
    EXPECT_EQ(ToolOf(info.kind), info.tool);
  }
  EXPECT_FALSE(ToolOf(Kind::empty).has_value());
}

TEST(Tools, CodesOutside1To10OrWithAFractionNameNoTool) {
  // Zero, negatives, 11, the fraction 1.5 and NaN all name no tool. Tool code 7 is demolish,
  // although building code 7 is a road.
  for (double code : {0.0, -1.0, 11.0, 1.5, std::nan("")})
    EXPECT_FALSE(ToolFromCode(code).has_value()) << code;
  EXPECT_EQ(ToolFromCode(7), Tool::demolish);
}

}  // namespace
}  // namespace core
