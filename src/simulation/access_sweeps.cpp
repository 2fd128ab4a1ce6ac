// The full access update: road reach seeded at the service buildings, then twelve sweeps in reading order
// that carry the reach along the roads and hand access to the residences.
//
// The five services are packed into the bits of one byte per tile, and only road and residence tiles
// are visited, in the same order and with the same visibility of earlier updates as a visit of every
// tile and every service in turn would have. Three things keep the sweeps short without changing what
// they compute:
// - A tile's visit is decided by its own flags and those of its four side neighbours (and the access
//   handed to it). A tile none of whose inputs changed since its last visit would change nothing, so
//   after the first sweep only tiles are visited whose inputs changed: in the same sweep when the change
//   came from a tile before them in reading order, in the next sweep otherwise. A sweep with nothing to
//   visit ends the update.
// - A residence whose four tiles carry an id that no other tile around them carries hands any access of
//   one tile to all four at the same visit, and access feeds nothing else. Its access is therefore the
//   union of what its tiles start with and gain, whenever they gain it, and is kept as one value per
//   building. Residences of any other shape hand their access over tile by tile.
// - Results are written back only where a flag rose.
#include <array>
#include <bit>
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
// A tile left of the road must lie in the building's last column, one above it in its last row, and so on.
using SeedTable = std::array<std::array<std::uint8_t, 256>, 4>;
constexpr SeedTable kSeedBits = [] {
  SeedTable t{};
  for (int k = 1; k <= core::serviceCount; ++k) {
    const core::Kind kind = core::ServiceKind(k);
    const int last = core::Footprint(kind) - 1;
    const auto bit = static_cast<std::uint8_t>(1 << (k - 1));
    for (int along = 0; along <= last; ++along) {
      t[0][static_cast<std::size_t>(core::CodeOf(kind, last, along))] |= bit;
      t[1][static_cast<std::size_t>(core::CodeOf(kind, along, last))] |= bit;
      t[2][static_cast<std::size_t>(core::CodeOf(kind, 0, along))] |= bit;
      t[3][static_cast<std::size_t>(core::CodeOf(kind, along, 0))] |= bit;
    }
  }
  return t;
}();

// What a visited tile gains: a road its reach; a residence its access, handed over tile by tile; a
// residence that is a clean square the one access value of its building.
enum class StepKind : std::uint8_t { Road, Residence, SquareResidence };

// One road or residence tile, in sweep order.
struct Step {
  std::uint16_t tile;    // index in the reach plane
  std::uint16_t target;  // the flags it may gain: its reach, its access, or its building's access
  std::uint8_t allow;    // services whose flag is still 0 and may become 1 here
  StepKind kind;
};

// The surrounding tiles of a residence that carry its building id.
struct Same {
  std::uint8_t count;
  std::array<std::int8_t, 8> offset;
  std::array<std::int16_t, 8> step;  // their steps, -1 for a tile that is no residence
};

constexpr int kMaxSteps = 31 * 31;
constexpr int kWords = (kMaxSteps + 63) / 64;
using StepSet = std::array<std::uint64_t, kWords>;

struct Work {
  std::array<std::uint8_t, 3 * kN> bits{};   // reach, access, building access: bit k-1 = flag is 1
  std::array<std::uint8_t, 2 * kN> stuck{};  // flags neither 0 nor 1: they never rise by the rules' tests
  std::array<std::uint8_t, kN> area{};       // bit k-1 = area grid of k is 1
  std::array<std::uint8_t, 3 * kN> before;
  std::array<std::int16_t, kN> stepAt;        // step of a tile, -1 for none
  std::array<std::int16_t, kN> squareOrigin;  // of a residence tile's would-be square, -1 for none
  // Only the first stepCount entries of these are used.
  std::array<Step, kMaxSteps> steps;
  std::array<std::array<std::int16_t, 4>, kMaxSteps> readers;  // side-neighbour steps of a road, -1 for none
  std::array<std::uint8_t, kMaxSteps> sameMask;                // same-id neighbours of a residence
  std::array<Same, kMaxSteps> same;                            // for residences of other shapes
  int stepCount = 0;
};

void Load(const core::GameState& s, Work& w) {
  for (int k = 1; k <= core::serviceCount; ++k) {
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

// Seeds road reach by side contact, lists the tiles the sweeps visit, and notes for each residence
// tile the origin of the clean square its same-id neighbours would make (-1 if none).
void ListSteps(const core::GameState& s, const TileCodes& codes, Work& w) {
  w.stepAt.fill(-1);
  w.squareOrigin.fill(-1);
  for (int y = 0; y <= 30; ++y) {
    for (int x = 0; x <= 30; ++x) {
      const int code = codes.At(x, y);
      const int i = Idx(x, y);
      const auto n = static_cast<std::size_t>(w.stepCount);
      Step& step = w.steps[n];
      step.tile = static_cast<std::uint16_t>(i);
      if (IsRoadCode(code)) {
        const int seed = kSeedBits[0][codes.At(x - 1, y)] | kSeedBits[1][codes.At(x, y - 1)] |
                         kSeedBits[2][codes.At(x + 1, y)] | kSeedBits[3][codes.At(x, y + 1)];
        w.bits[i] |= static_cast<std::uint8_t>(seed & ~w.stuck[i]);
        step.kind = StepKind::Road;
        step.target = static_cast<std::uint16_t>(i);
        step.allow = static_cast<std::uint8_t>(~w.stuck[i] & 0x1F);
      } else if (IsResidenceCode(code)) {
        step.kind = StepKind::Residence;
        step.target = static_cast<std::uint16_t>(kAccess + i);
        step.allow = static_cast<std::uint8_t>(w.area[i] & ~w.stuck[kAccess + i] & 0x1F);
        const std::uint32_t id = s.buildingId(x, y);
        int mask = 0;
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) mask |= (s.buildingId(x + dx, y + dy) == id) * NeighbourBit(dx, dy);
          }
        }
        w.sameMask[n] = static_cast<std::uint8_t>(mask);
        const int offset = kSquareOrigin[static_cast<std::size_t>(mask)];
        if (offset != kNoSquare)
          w.squareOrigin[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + offset);
      } else {
        continue;
      }
      w.stepAt[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(w.stepCount++);
    }
  }
}

// Residences that are clean squares keep one access value for the building: each of the four tiles
// must see exactly the other three as its same-id neighbours. The others hand access over tile by tile
// and get the list of their same-id neighbours; roads get the list of the steps that read their reach.
void LinkSteps(Work& w) {
  // A square is taken whole or not at all, so its origin is checked before any member is changed.
  std::array<bool, kN> square{};
  for (int n = 0; n < w.stepCount; ++n) {
    const int origin = w.squareOrigin[w.steps[static_cast<std::size_t>(n)].tile];
    if (origin < 0) continue;
    bool whole = true;
    for (int m : {origin, origin + kH, origin + 1, origin + kH + 1})
      whole = whole && w.squareOrigin[static_cast<std::size_t>(m)] == origin;
    square[static_cast<std::size_t>(origin)] = whole;
  }
  const int sides[4] = {-1, 1, -kH, kH};
  for (int n = 0; n < w.stepCount; ++n) {
    Step& step = w.steps[static_cast<std::size_t>(n)];
    if (step.kind == StepKind::Road) {
      for (int d = 0; d < 4; ++d) {
        w.readers[static_cast<std::size_t>(n)][static_cast<std::size_t>(d)] =
            w.stepAt[static_cast<std::size_t>(step.tile + sides[d])];
      }
      continue;
    }
    const int origin = w.squareOrigin[step.tile];
    if (origin >= 0 && square[static_cast<std::size_t>(origin)]) {
      w.bits[static_cast<std::size_t>(kBuilding + origin)] |= w.bits[step.target];
      step.kind = StepKind::SquareResidence;
      step.target = static_cast<std::uint16_t>(kBuilding + origin);
      continue;
    }
    Same& same = w.same[static_cast<std::size_t>(n)];
    same.count = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx == 0 && dy == 0) || !(w.sameMask[static_cast<std::size_t>(n)] & NeighbourBit(dx, dy)))
          continue;
        const int offset = dx * kH + dy;
        const int other = w.stepAt[static_cast<std::size_t>(step.tile + offset)];
        // Only a residence hands on what it receives; another tile with the same id (a damaged file)
        // need not look again.
        const bool residence = other >= 0 && w.steps[static_cast<std::size_t>(other)].kind != StepKind::Road;
        same.offset[same.count] = static_cast<std::int8_t>(offset);
        same.step[same.count++] = static_cast<std::int16_t>(residence ? other : -1);
      }
    }
  }
}

// The steps to visit in the running sweep and in the next one.
struct Agenda {
  StepSet now{}, next{};
  // Step m (-1: none) must look again after a change made by step n of the running sweep.
  void Mark(int m, int n) {
    if (m < 0) return;
    StepSet& set = m > n ? now : next;
    set[static_cast<std::size_t>(m) / 64] |= std::uint64_t{1} << (m % 64);
  }
};

void Visit(Work& w, Agenda& agenda, int n) {
  const Step& step = w.steps[static_cast<std::size_t>(n)];
  std::uint8_t* bits = w.bits.data();
  const int i = step.tile;
  const unsigned reachAround = bits[i - 1] | bits[i + 1] | bits[i - kH] | bits[i + kH];
  std::uint8_t& own = bits[step.target];
  const unsigned gained = reachAround & step.allow & ~own;
  own = static_cast<std::uint8_t>(own | gained);
  // Only a road's flags are read by its neighbours.
  if (gained != 0 && step.kind == StepKind::Road) {
    for (int reader : w.readers[static_cast<std::size_t>(n)]) agenda.Mark(reader, n);
  }
  if (step.kind != StepKind::Residence) return;
  const Same& same = w.same[static_cast<std::size_t>(n)];
  for (int j = 0; j < same.count; ++j) {
    const auto o = static_cast<std::size_t>(j);
    std::uint8_t& other = bits[step.target + same.offset[o]];
    if ((own & ~other) == 0) continue;
    other |= own;
    agenda.Mark(same.step[o], n);
  }
}

void Sweeps(Work& w) {
  Agenda agenda;
  // The first sweep visits every step.
  for (int word = 0; word * 64 < w.stepCount; ++word) {
    const int left = w.stepCount - word * 64;
    agenda.next[static_cast<std::size_t>(word)] =
        left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
  }
  for (int sweep = 0; sweep < 12; ++sweep) {
    agenda.now = agenda.next;
    agenda.next = {};
    bool any = false;
    for (int word = 0; word < kWords; ++word) {
      std::uint64_t& due = agenda.now[static_cast<std::size_t>(word)];
      while (due != 0) {
        const int n = word * 64 + std::countr_zero(due);
        due &= due - 1;
        Visit(w, agenda, n);
        any = true;
      }
    }
    if (!any) break;
  }
}

// Sets to 1 the flags of services whose bit rose at plane index i (also over a stuck value); the others
// keep their value. Without choices, since which services rose is anyone's guess.
void Raise(core::ServiceGrids<core::Byte>& grids, int i, unsigned rose) {
  if (rose == 0) return;
  for (int k = 1; k <= core::serviceCount; ++k) {
    core::Byte& flag = (&grids[k](kX0, Flags::lo))[i];
    const auto up = static_cast<core::Byte>((rose >> (k - 1)) & 1);
    flag = static_cast<core::Byte>((flag & (up - 1)) | up);
  }
}

void Store(core::GameState& s, const Work& w) {
  for (int n = 0; n < w.stepCount; ++n) {
    const Step& step = w.steps[static_cast<std::size_t>(n)];
    const int i = step.tile;
    switch (step.kind) {
      case StepKind::Road:
        Raise(s.roadReach, i, w.bits[i] & ~w.before[i]);
        break;
      case StepKind::SquareResidence:
        Raise(s.serviceAccess, i, (w.bits[kAccess + i] | w.bits[step.target]) & ~w.before[kAccess + i]);
        break;
      case StepKind::Residence: {
        Raise(s.serviceAccess, i, w.bits[kAccess + i] & ~w.before[kAccess + i]);
        const Same& same = w.same[static_cast<std::size_t>(n)];
        for (int j = 0; j < same.count; ++j) {
          const int o = kAccess + i + same.offset[static_cast<std::size_t>(j)];
          Raise(s.serviceAccess, o - kAccess, w.bits[o] & ~w.before[o]);
        }
        break;
      }
    }
  }
}

}  // namespace

void UpdateServiceAccessFull(core::GameState& s, const TileCodes& codes) {
  Work w;
  Load(s, w);
  w.before = w.bits;
  ListSteps(s, codes, w);
  LinkSteps(w);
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
