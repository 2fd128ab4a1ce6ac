// The full access update: road reach seeded at the service buildings, then twelve sweeps in reading order
// that carry the reach along the roads and hand access to the residences.
//
// The five services are packed into the bits of one byte per tile, and only road and residence tiles
// are visited, in the same order and with the same visibility of earlier updates as a visit of every
// tile and every service in turn would have. Three things keep the sweeps short without changing what
// they compute:
// - A row's tiles read and write only that row and the two beside it. When no visit of these three rows
//   has changed anything since the row was last visited (its own visit included), a new visit would
//   change nothing, so the row is passed over; a sweep that changes nothing ends the update.
// - A residence whose four tiles carry an id that no other tile around them carries hands any access of
//   one tile to all four at the same visit, and access feeds nothing else. Its access is therefore the
//   union of what its tiles start with and gain, whenever they gain it, and is kept as one value per
//   building. Residences of any other shape hand their access over tile by tile.
// - Results are written back only where a flag rose.
#include <array>
#include <cstdint>

#include "simulation/coverage_steps.h"

namespace simulation {

namespace {

using core::TileGrid;
using Flags = TileGrid<core::Byte>;

// The sweeps visit 0..30 and look one tile around it. A plane holds the grid columns -1..31 whole, so
// that it loads from the game's grids as one run of bytes.
constexpr int kX0 = -1;
constexpr int kX1 = 31;
constexpr int kH = Flags::side;           // tiles per column
constexpr int kN = (kX1 - kX0 + 1) * kH;  // tiles per plane
constexpr int kAccess = kN;               // offset of the access plane
constexpr int kBuilding = 2 * kN;         // offset of the plane of per-building access (at the origin)
constexpr int Idx(int x, int y) {
  return (x - kX0) * kH + (y - Flags::lo);
}

// Services whose building a neighbour tile belongs to, when that tile's side faces the road tile:
// [0] the neighbour at x - 1, [1] at y - 1, [2] at x + 1, [3] at y + 1, indexed by the neighbour's code.
using SeedTable = std::array<std::array<std::uint8_t, 256>, 4>;
constexpr SeedTable kSeedBits = [] {
  SeedTable t{};
  for (int k = 1; k <= 4; ++k) {
    const int b = ServiceBaseCode(k);
    const auto bit = static_cast<std::uint8_t>(1 << (k - 1));
    t[0][b + 1] |= bit;  // the +x column of the building lies left of the road
    t[0][b + 3] |= bit;
    t[1][b + 2] |= bit;  // the +y row lies above
    t[1][b + 3] |= bit;
    t[2][b] |= bit;  // the origin column lies right of the road
    t[2][b + 2] |= bit;
    t[3][b] |= bit;  // the origin row lies below
    t[3][b + 1] |= bit;
  }
  for (auto& side : t) side[kDoctorCode] |= 1 << 4;
  return t;
}();

enum class Kind : std::uint8_t { Road, Residence, SquareResidence };

// One road or residence tile, in sweep order.
struct Step {
  std::uint16_t tile;    // index in the reach plane
  std::uint16_t target;  // the flags it may gain: its reach, its access, or its building's access
  std::uint8_t allow;    // services whose flag is still 0 and may become 1 here
  std::uint8_t sameCount;
  std::uint8_t sameMask;  // the same tiles as bits, see NeighbourBit
  Kind kind;
  std::array<std::int8_t, 8> same;  // offsets of the surrounding tiles with the residence's building id
};

struct Work {
  std::array<std::uint8_t, 3 * kN> bits{};   // reach, access, building access: bit k-1 = flag is 1
  std::array<std::uint8_t, 2 * kN> stuck{};  // flags neither 0 nor 1: they never rise by the rules' tests
  std::array<std::uint8_t, kN> area{};       // bit k-1 = area grid of k is 1
  std::array<std::uint8_t, 3 * kN> before;
  std::array<Step, 31 * 31> steps;  // only the first stepCount are used
  int stepCount = 0;
  std::array<int, 32> rowStart{};  // steps of row y: rowStart[y] .. rowStart[y + 1] - 1
};

void Load(const core::GameState& s, Work& w) {
  for (int k = 1; k <= 5; ++k) {
    const auto bit = static_cast<std::uint8_t>(1 << (k - 1));
    const core::Byte* reach = &s.roadReach[k](kX0, Flags::lo);
    const core::Byte* access = &s.serviceAccess[k](kX0, Flags::lo);
    const core::Byte* area = &core::EffectArea(s, k)(kX0, Flags::lo);
    // Written as arithmetic rather than choices so that the loop runs on whole vectors of tiles.
    for (int i = 0; i < kN; ++i) {
      w.bits[i] |= static_cast<std::uint8_t>((reach[i] == 1) * bit);
      w.stuck[i] |= static_cast<std::uint8_t>((reach[i] > 1) * bit);
      w.bits[kAccess + i] |= static_cast<std::uint8_t>((access[i] == 1) * bit);
      w.stuck[kAccess + i] |= static_cast<std::uint8_t>((access[i] > 1) * bit);
      w.area[i] |= static_cast<std::uint8_t>((area[i] == 1) * bit);
    }
  }
}

// Bit of each surrounding tile (dx, dy) in a mask of same-id neighbours.
constexpr int NeighbourBit(int dx, int dy) {
  const int n = (dx + 1) * 3 + (dy + 1);  // 0..8, 4 being the tile itself
  return 1 << (n < 4 ? n : n - 1);
}

// For a mask of same-id neighbours that is exactly the other three tiles of a 2 x 2 square, the offset
// of the square's origin from the tile; any other mask: no square.
constexpr int kNoSquare = 1;
constexpr std::array<int, 256> kSquareOrigin = [] {
  std::array<int, 256> t{};
  t.fill(kNoSquare);
  for (int dx : {-1, 1}) {
    for (int dy : {-1, 1}) {
      const int mask = NeighbourBit(dx, 0) | NeighbourBit(0, dy) | NeighbourBit(dx, dy);
      t[static_cast<std::size_t>(mask)] = (dx < 0 ? -kH : 0) + (dy < 0 ? -1 : 0);
    }
  }
  return t;
}();

// Seeds road reach by side contact and lists the tiles the sweeps visit.
void Prepare(const core::GameState& s, const TileCodes& codes, Work& w) {
  for (int y = 0; y <= 30; ++y) {
    w.rowStart[static_cast<std::size_t>(y)] = w.stepCount;
    for (int x = 0; x <= 30; ++x) {
      const int code = codes.At(x, y);
      const int i = Idx(x, y);
      Step& step = w.steps[static_cast<std::size_t>(w.stepCount)];
      step.tile = static_cast<std::uint16_t>(i);
      step.sameCount = 0;
      step.sameMask = 0;
      if (code == kRoadCode) {
        const int seed = kSeedBits[0][codes.At(x - 1, y)] | kSeedBits[1][codes.At(x, y - 1)] |
                         kSeedBits[2][codes.At(x + 1, y)] | kSeedBits[3][codes.At(x, y + 1)];
        w.bits[i] |= static_cast<std::uint8_t>(seed & ~w.stuck[i]);
        step.kind = Kind::Road;
        step.target = static_cast<std::uint16_t>(i);
        step.allow = static_cast<std::uint8_t>(~w.stuck[i] & 0x1F);
      } else if (IsResidenceCode(code)) {
        step.kind = Kind::Residence;
        step.target = static_cast<std::uint16_t>(kAccess + i);
        step.allow = static_cast<std::uint8_t>(w.area[i] & ~w.stuck[kAccess + i] & 0x1F);
        const std::uint32_t id = s.buildingId(x, y);
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            if ((dx != 0 || dy != 0) && s.buildingId(x + dx, y + dy) == id) {
              step.same[step.sameCount++] = static_cast<std::int8_t>(dx * kH + dy);
              step.sameMask = static_cast<std::uint8_t>(step.sameMask | NeighbourBit(dx, dy));
            }
          }
        }
      } else {
        continue;
      }
      ++w.stepCount;
    }
  }
  w.rowStart[31] = w.stepCount;

  // Residences that are clean squares keep one access value for the building: each of the four tiles
  // must see exactly the other three as its same-id neighbours.
  std::array<std::int16_t, kN> candidate;  // square origin a residence tile's neighbours point to, or -1
  candidate.fill(-1);
  for (int n = 0; n < w.stepCount; ++n) {
    const Step& step = w.steps[static_cast<std::size_t>(n)];
    const int offset = kSquareOrigin[step.sameMask];
    candidate[step.tile] = static_cast<std::int16_t>(
        step.kind == Kind::Residence && offset != kNoSquare ? step.tile + offset : -1);
  }
  std::array<std::int16_t, 31 * 31> squareOrigin;
  for (int n = 0; n < w.stepCount; ++n) {
    int origin = candidate[w.steps[static_cast<std::size_t>(n)].tile];
    if (origin >= 0) {
      for (int m : {origin, origin + kH, origin + 1, origin + kH + 1}) {
        if (candidate[static_cast<std::size_t>(m)] != origin) origin = -1;
      }
    }
    squareOrigin[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(origin);
  }
  for (int n = 0; n < w.stepCount; ++n) {
    const int origin = squareOrigin[static_cast<std::size_t>(n)];
    if (origin < 0) continue;
    Step& step = w.steps[static_cast<std::size_t>(n)];
    w.bits[static_cast<std::size_t>(kBuilding + origin)] |= w.bits[static_cast<std::size_t>(step.target)];
    step.kind = Kind::SquareResidence;
    step.target = static_cast<std::uint16_t>(kBuilding + origin);
    step.sameCount = 0;
  }
}

// Visits the steps of one row; returns whether a flag changed, in the row or by hand-over beside it.
bool VisitRow(Work& w, int first, int end) {
  unsigned changed = 0;
  std::uint8_t* bits = w.bits.data();
  for (int n = first; n < end; ++n) {
    const Step& step = w.steps[static_cast<std::size_t>(n)];
    const int i = step.tile;
    const unsigned reachAround = bits[i - 1] | bits[i + 1] | bits[i - kH] | bits[i + kH];
    std::uint8_t& own = bits[step.target];
    const unsigned gained = reachAround & step.allow & ~own;
    own = static_cast<std::uint8_t>(own | gained);
    changed |= gained;
    // A residence of another shape hands its access to the surrounding tiles of its own building.
    const std::uint8_t access = own;
    for (int j = 0; j < step.sameCount; ++j) {
      std::uint8_t& other = bits[step.target + step.same[static_cast<std::size_t>(j)]];
      changed |= access & ~other;
      other |= access;
    }
  }
  return changed != 0;
}

void Sweeps(Work& w) {
  // Times counted in row visits: when each row (-1..31) last changed and when each row was last visited.
  std::array<int, 33> changedAt{};
  std::array<int, 31> visitedAt{};
  int now = 0;
  for (int sweep = 0; sweep < 12; ++sweep) {
    bool changed = false;
    for (int y = 0; y <= 30; ++y) {
      ++now;
      const auto row = static_cast<std::size_t>(y);
      const int visited = visitedAt[row];
      if (changedAt[row] < visited && changedAt[row + 1] < visited && changedAt[row + 2] < visited) continue;
      visitedAt[row] = now;
      if (!VisitRow(w, w.rowStart[row], w.rowStart[row + 1])) continue;
      // A hand-over into a row beside gives that row's tiles more than they had; the rows next to this
      // one look at this row's change, and a tile that only receives more can never cause a change.
      changed = true;
      changedAt[row + 1] = now;
    }
    if (!changed) break;
  }
}

// Sets to 1 the flags of services whose bit rose at plane index i.
void Raise(core::ServiceGrids<core::Byte>& grids, int i, unsigned rose) {
  for (int k = 1; k <= 5; ++k) {
    if (rose & (1u << (k - 1))) (&grids[k](kX0, Flags::lo))[i] = 1;
  }
}

void Store(core::GameState& s, const Work& w) {
  for (int n = 0; n < w.stepCount; ++n) {
    const Step& step = w.steps[static_cast<std::size_t>(n)];
    const int i = step.tile;
    switch (step.kind) {
      case Kind::Road:
        Raise(s.roadReach, i, w.bits[i] & ~w.before[i]);
        break;
      case Kind::SquareResidence:
        Raise(s.serviceAccess, i, (w.bits[kAccess + i] | w.bits[step.target]) & ~w.before[kAccess + i]);
        break;
      case Kind::Residence:
        Raise(s.serviceAccess, i, w.bits[kAccess + i] & ~w.before[kAccess + i]);
        for (int j = 0; j < step.sameCount; ++j) {
          const int o = i + step.same[static_cast<std::size_t>(j)];
          Raise(s.serviceAccess, o, w.bits[kAccess + o] & ~w.before[kAccess + o]);
        }
        break;
    }
  }
}

}  // namespace

void UpdateServiceAccessFull(core::GameState& s, const TileCodes& codes) {
  Work w;
  Load(s, w);
  w.before = w.bits;
  Prepare(s, codes, w);
  Sweeps(w);
  Store(s, w);
}

void UpdateServiceAccess(core::GameState& s, AccessMode mode) {
  if (mode == AccessMode::Quick) {
    UpdateServiceAccessQuick(s);
    return;
  }
  TileCodes codes;
  ReadTileCodes(s, codes);
  UpdateServiceAccessFull(s, codes);
}

}  // namespace simulation
