#pragma once
// The vocabulary of the map in one place: the building codes held in `tileCode`, the pictures and
// top-layer flags construction writes, what each kind of building costs and covers, the
// residence levels, the road pieces, the service order and the build tools. Every other subsystem asks
// these tables instead of repeating numbers.
#include <array>
#include <cstdint>
#include <optional>

namespace core {

enum class Kind { empty, residence, market, school, tavern, church, doctor, road, farm };
inline constexpr int kindCount = 9;

// Tool codes held in `currentTool` and `demoTool`.
enum class Tool { residence = 1, market, school, tavern, church, doctor, demolish, road, farm, info };
inline constexpr int toolCount = 10;

// Service index k of the per-service grids, the info panel's access lines and the view modes.
inline constexpr int serviceMarket = 1;
inline constexpr int serviceSchool = 2;
inline constexpr int serviceTavern = 3;
inline constexpr int serviceChurch = 4;
inline constexpr int serviceDoctor = 5;
inline constexpr int serviceCount = 5;

enum class ResidenceLevel { tent, house, apartment };

// What keeps a residence from the level above its own, as the level rule names it: a service's access,
// each in the order of the information tool's lines (the order the services are unlocked in), food in
// store while a famine caps every home, or the housing the level asks for, which even all five services
// do not lift it to at the tax rate of the day.
enum class GrowthNeed { none, market, church, school, doctor, tavern, food, housing };

// What one tile shows: its picture number and whether the tall layer draws it.
struct TileLook {
  std::int16_t picture = 0;
  std::uint8_t drawOnTop = 0;
  friend constexpr bool operator==(TileLook, TileLook) = default;
};

// Everything fixed about one kind of building. Tiles of a 2 x 2 building are listed origin, +x, +y, +x+y;
// single tiles use the first entry; every farm tile looks like the first entry.
struct KindInfo {
  Kind kind;
  int originCode;   // the code the once-per-building procedures look for; 0 for empty land
  int footprint;    // side of the square in tiles
  int price;        // gold taken at placement
  int maintenance;  // gold per month
  int radius;       // effect radius; 0 = no effect area
  bool needsRoad;   // a road must touch one side
  int service;      // service index k, 0 for kinds that serve nothing
  std::array<TileLook, 4> looks;
};

inline constexpr std::array<KindInfo, kindCount> kinds{{
    {Kind::empty, 0, 1, 0, 0, 0, false, 0, {}},
    {Kind::residence, 11, 2, 10, 0, 0, true, 0, {{{4, 0}, {4, 0}, {4, 0}, {4, 0}}}},
    {Kind::market, 21, 2, 40, 50, 5, true, serviceMarket, {{{8, 1}, {9, 1}, {10, 1}, {11, 0}}}},
    {Kind::school, 31, 2, 75, 50, 6, true, serviceSchool, {{{25, 1}, {31, 1}, {26, 1}, {30, 0}}}},
    {Kind::tavern, 41, 2, 50, 50, 4, true, serviceTavern, {{{44, 1}, {46, 1}, {45, 1}, {47, 0}}}},
    {Kind::church, 51, 2, 60, 50, 5, true, serviceChurch, {{{14, 1}, {32, 1}, {18, 1}, {15, 0}}}},
    {Kind::doctor, 6, 1, 40, 50, 4, true, serviceDoctor, {{{12, 1}}}},
    {Kind::road, 7, 1, 5, 0, 0, false, 0, {{{1, 0}}}},
    {Kind::farm, 81, 3, 30, 20, 0, false, 0, {{{13, 0}}}},
}};

// The food one farm brings into the store in a year on land of fertility 1, a twelfth of it at each month
// end; the land's fertility scales it.
inline constexpr int farmFoodPerYear = 400;

constexpr const KindInfo& InfoOf(Kind kind) {
  return kinds[static_cast<std::size_t>(kind)];
}

// Kind of a `tileCode` value. Only whole codes of the table are ever stored (placement writes them and the
// saved-game reader refuses others), so anything else reads as empty land here.
constexpr Kind KindOf(double code) {
  if (code == 6) return Kind::doctor;
  if (code == 7) return Kind::road;
  if (code > 80 && code < 90) return code == static_cast<int>(code) ? Kind::farm : Kind::empty;
  if (code >= 11 && code <= 54 && code == static_cast<int>(code)) {
    const int c = static_cast<int>(code);
    if (c % 10 >= 1 && c % 10 <= 4) {
      switch (c / 10) {
        case 1:
          return Kind::residence;
        case 2:
          return Kind::market;
        case 3:
          return Kind::school;
        case 4:
          return Kind::tavern;
        case 5:
          return Kind::church;
        default:
          break;
      }
    }
  }
  return Kind::empty;
}

// True for 0 and every code a building writes.
constexpr bool IsBuildingCode(double code) {
  return code == 0 || KindOf(code) != Kind::empty;
}

constexpr int OriginCode(Kind kind) {
  return InfoOf(kind).originCode;
}
constexpr int Footprint(Kind kind) {
  return InfoOf(kind).footprint;
}
constexpr int Price(Kind kind) {
  return InfoOf(kind).price;
}
constexpr int Maintenance(Kind kind) {
  return InfoOf(kind).maintenance;
}
constexpr int EffectRadius(Kind kind) {
  return InfoOf(kind).radius;
}
constexpr bool NeedsRoad(Kind kind) {
  return InfoOf(kind).needsRoad;
}

// Service index k (1..5) of a kind, 0 for kinds that serve nothing.
constexpr int ServiceOf(Kind kind) {
  return InfoOf(kind).service;
}

// Kind that provides service k (1..5); empty for any other k.
constexpr Kind ServiceKind(int k) {
  constexpr std::array<Kind, serviceCount> order{Kind::market, Kind::school, Kind::tavern, Kind::church,
                                                 Kind::doctor};
  return k >= 1 && k <= serviceCount ? order[static_cast<std::size_t>(k - 1)] : Kind::empty;
}

// Code of the tile at offset (dx, dy) from the origin of a building of this kind.
constexpr int CodeOf(Kind kind, int dx, int dy) {
  switch (kind) {
    case Kind::farm:
      return 81 + 3 * dx + dy;
    case Kind::residence:
    case Kind::market:
    case Kind::school:
    case Kind::tavern:
    case Kind::church:
      return OriginCode(kind) + dx + 2 * dy;
    default:
      return OriginCode(kind);
  }
}

// Picture and top-layer flag that placement writes on the tile at (dx, dy) from the origin. A residence is
// placed as a tent; a road starts as the straight piece 1 until its neighbours choose its piece.
constexpr TileLook PlacementLook(Kind kind, int dx, int dy) {
  const KindInfo& info = InfoOf(kind);
  if (info.footprint == 2) return info.looks[static_cast<std::size_t>(dx + 2 * dy)];
  return info.looks[0];
}

// Residence levels: the level lives only in the residence's pictures.
struct LevelInfo {
  ResidenceLevel level;
  std::array<TileLook, 4> looks;  // origin, +x, +y, +x+y
};

inline constexpr std::array<LevelInfo, 3> levels{{
    {ResidenceLevel::tent, {{{4, 0}, {4, 0}, {4, 0}, {4, 0}}}},
    {ResidenceLevel::house, {{{19, 0}, {35, 0}, {33, 0}, {34, 0}}}},
    {ResidenceLevel::apartment, {{{3, 1}, {5, 0}, {6, 0}, {7, 0}}}},
}};

constexpr const LevelInfo& InfoOf(ResidenceLevel level) {
  return levels[static_cast<std::size_t>(level)];
}
constexpr TileLook LevelLook(ResidenceLevel level, int dx, int dy) {
  return InfoOf(level).looks[static_cast<std::size_t>(dx + 2 * dy)];
}

// Level of the residence a tile belongs to, read from that tile's own picture; nothing for a picture that
// no residence level uses (a view-mode colour, for instance).
constexpr std::optional<ResidenceLevel> LevelOfPicture(int picture) {
  for (const LevelInfo& info : levels) {
    for (const TileLook& look : info.looks) {
      if (look.picture == picture) return info.level;
    }
  }
  return std::nullopt;
}

// The 64 x 64 pictures the tall layer draws: service buildings, the doctor, the apartment origin and the
// castle features of missions 9 and 10. Every other picture is a flat 64 x 32 tile.
inline constexpr std::array<int, 17> tallPictures{3,  8,  9,  10, 12, 14, 18, 25, 26,
                                                  31, 32, 44, 45, 46, 59, 60, 61};
constexpr bool IsTallPicture(int picture) {
  for (int p : tallPictures) {
    if (p == picture) return true;
  }
  return false;
}

// Farm fields go through three growth pictures within a month; 13 is the one placement writes.
inline constexpr std::array<int, 3> farmPictures{13, 54, 55};

// Road pieces: which orthogonal neighbours a road picture joins. Left is (x-1, y), right (x+1, y), up
// (x, y-1), down (x, y+1).
inline constexpr std::uint8_t joinLeft = 1, joinRight = 2, joinUp = 4, joinDown = 8;
inline constexpr std::uint8_t joinAll = joinLeft | joinRight | joinUp | joinDown;

struct RoadPiece {
  std::int16_t picture;
  std::uint8_t joins;  // the junction stands for any three or all four
};

inline constexpr std::array<RoadPiece, 7> roadPieces{{
    {1, joinUp | joinDown},
    {2, joinLeft | joinRight},
    {49, joinLeft | joinUp},
    {50, joinRight | joinUp},
    {51, joinLeft | joinDown},
    {52, joinRight | joinDown},
    {37, joinAll},
}};

constexpr bool IsRoadPicture(int picture) {
  for (const RoadPiece& piece : roadPieces) {
    if (piece.picture == picture) return true;
  }
  return false;
}

// The piece a road tile shows for the given road neighbours: a lone road or a road with only y-neighbours
// is straight along y, only x-neighbours straight along x, two at a corner the corner, three or four the
// junction.
std::int16_t RoadPicture(bool left, bool right, bool up, bool down);

// Build tools, as the BUILD MODE panel shows them.
struct ToolInfo {
  Tool tool;
  Kind kind;  // what the tool places; empty for demolish and info
  int footprint;
};

inline constexpr std::array<ToolInfo, toolCount> tools{{
    {Tool::residence, Kind::residence, 2},
    {Tool::market, Kind::market, 2},
    {Tool::school, Kind::school, 2},
    {Tool::tavern, Kind::tavern, 2},
    {Tool::church, Kind::church, 2},
    {Tool::doctor, Kind::doctor, 1},
    {Tool::demolish, Kind::empty, 1},
    {Tool::road, Kind::road, 1},
    {Tool::farm, Kind::farm, 3},
    {Tool::info, Kind::empty, 1},
}};

constexpr const ToolInfo& InfoOf(Tool tool) {
  return tools[static_cast<std::size_t>(tool) - 1];
}
constexpr Kind KindOfTool(Tool tool) {
  return InfoOf(tool).kind;
}
constexpr int ToolFootprint(Tool tool) {
  return InfoOf(tool).footprint;
}

// The tool that places a kind; nothing for empty land.
constexpr std::optional<Tool> ToolOf(Kind kind) {
  for (const ToolInfo& info : tools) {
    if (info.kind == kind && kind != Kind::empty) return info.tool;
  }
  return std::nullopt;
}

// The tool a stored tool code names; nothing for values outside 1..10 or with a fraction.
constexpr std::optional<Tool> ToolFromCode(double code) {
  if (code >= 1 && code <= toolCount && code == static_cast<int>(code))
    return static_cast<Tool>(static_cast<int>(code));
  return std::nullopt;
}

struct GameState;

// How many buildings of each kind stand on the map, by Kind: a road tile is one, a farm one for its 3 x 3
// field, as the rules' farm count has it.
std::array<int, kindCount> CountBuildings(const GameState& s);

}  // namespace core
