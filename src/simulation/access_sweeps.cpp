// The full access update: road reach seeded at the service buildings, then twelve sweeps in reading order
// that carry the reach along the roads and hand access to the residences.
//
// The five services are packed into the bits of one word per tile (reach in bits 0..4, access in bits
// 8..12), and only road and residence tiles are visited, in the same order and with the same
// visibility of earlier updates as a visit of every tile and every service in turn would have. A sweep
// that changes nothing would change nothing when repeated, so the remaining sweeps are skipped.
#include <array>
#include <cstdint>

#include "simulation/coverage_steps.h"

namespace simulation {

namespace {

// The sweeps visit 0..30 and look one tile around it.
constexpr int kLo = -1;
constexpr int kHi = 31;
constexpr int kW = kHi - kLo + 1;
constexpr int Idx(int x, int y) {
  return (x - kLo) * kW + (y - kLo);
}

constexpr std::uint16_t kReachBits = 0x001F;
constexpr int kAccessShift = 8;
constexpr std::uint16_t kAccessBits = kReachBits << kAccessShift;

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

// One road or residence tile, in sweep order.
struct Step {
  std::uint16_t idx;
  std::uint16_t allow;  // bits this tile may still gain: flags at 0 (reach for a road, access in the area)
  std::uint8_t shift;   // 0 for a road (reach from reach), kAccessShift for a residence (access from reach)
  std::uint8_t sameCount;
  std::array<std::int8_t, 8> same;  // offsets of the surrounding tiles with the residence's building id
};

struct Work {
  std::array<std::uint16_t, kW * kW> bits{};
  std::array<std::uint16_t, kW * kW> before{};
  std::array<std::uint8_t, kW * kW> reachStuck{};  // reach flags neither 0 nor 1: never changed, never spread
  std::array<std::uint8_t, kW * kW> accessStuck{};  // the same for access, until a spread writes 1 over them
  std::array<std::uint8_t, kW * kW> area{};
  std::array<Step, 31 * 31> steps;  // left uninitialised: only the first stepCount are used
  int stepCount = 0;
};

void Load(const core::GameState& s, Work& w) {
  for (int k = 1; k <= 5; ++k) {
    const auto bit = static_cast<std::uint8_t>(1 << (k - 1));
    const auto& reach = s.roadReach[k];
    const auto& access = s.serviceAccess[k];
    const auto& area = core::EffectArea(s, k);
    for (int x = kLo; x <= kHi; ++x) {
      const core::Byte* r = &reach(x, kLo);
      const core::Byte* a = &access(x, kLo);
      const core::Byte* e = &area(x, kLo);
      const int base = Idx(x, kLo);
      for (int j = 0; j < kW; ++j) {
        w.bits[base + j] |=
            static_cast<std::uint16_t>((r[j] == 1 ? bit : 0) | (a[j] == 1 ? bit << kAccessShift : 0));
        w.reachStuck[base + j] |= r[j] > 1 ? bit : 0;
        w.accessStuck[base + j] |= a[j] > 1 ? bit : 0;
        w.area[base + j] |= e[j] == 1 ? bit : 0;
      }
    }
  }
  w.before = w.bits;
}

// Seeds road reach by side contact and lists the tiles the sweeps visit.
void Prepare(const core::GameState& s, const TileCodes& codes, Work& w) {
  for (int y = 0; y <= 30; ++y) {
    for (int x = 0; x <= 30; ++x) {
      const int code = codes.At(x, y);
      const int i = Idx(x, y);
      Step step{static_cast<std::uint16_t>(i), 0, 0, 0, {}};
      if (code == kRoadCode) {
        const std::uint8_t seed = kSeedBits[0][codes.At(x - 1, y)] | kSeedBits[1][codes.At(x, y - 1)] |
                                  kSeedBits[2][codes.At(x + 1, y)] | kSeedBits[3][codes.At(x, y + 1)];
        w.bits[i] |= seed & ~w.reachStuck[i] & kReachBits;
        step.allow = ~w.reachStuck[i] & kReachBits;
      } else if (IsResidenceCode(code)) {
        step.shift = kAccessShift;
        step.allow = static_cast<std::uint16_t>((w.area[i] & ~w.accessStuck[i] & kReachBits) << kAccessShift);
        const std::uint32_t id = s.buildingId(x, y);
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            if ((dx != 0 || dy != 0) && s.buildingId(x + dx, y + dy) == id) {
              step.same[step.sameCount++] = static_cast<std::int8_t>(dx * kW + dy);
            }
          }
        }
      } else {
        continue;
      }
      w.steps[static_cast<std::size_t>(w.stepCount++)] = step;
    }
  }
}

// One sweep; returns whether any flag changed.
bool Sweep(Work& w) {
  std::uint16_t changed = 0;
  std::uint16_t* bits = w.bits.data();
  for (int n = 0; n < w.stepCount; ++n) {
    const Step& step = w.steps[static_cast<std::size_t>(n)];
    const int i = step.idx;
    const std::uint16_t reachAround = (bits[i - 1] | bits[i + 1] | bits[i - kW] | bits[i + kW]) & kReachBits;
    const auto gained = static_cast<std::uint16_t>((reachAround << step.shift) & step.allow & ~bits[i]);
    bits[i] |= gained;
    changed |= gained;
    const std::uint16_t access = bits[i] & kAccessBits;
    for (int j = 0; j < step.sameCount; ++j) {
      std::uint16_t& other = bits[i + step.same[j]];
      changed |= access & ~other;
      other |= access;
    }
  }
  return changed != 0;
}

void Store(core::GameState& s, const Work& w) {
  for (int i = 0; i < kW * kW; ++i) {
    const auto gained = static_cast<std::uint16_t>(w.bits[i] & ~w.before[i]);
    if (gained == 0) continue;
    const int x = i / kW + kLo, y = i % kW + kLo;
    for (int k = 1; k <= 5; ++k) {
      if (gained & (1 << (k - 1))) s.roadReach[k](x, y) = 1;
      if (gained & (1 << (k - 1 + kAccessShift))) s.serviceAccess[k](x, y) = 1;
    }
  }
}

}  // namespace

void UpdateServiceAccessFull(core::GameState& s, const TileCodes& codes) {
  Work w;
  Load(s, w);
  Prepare(s, codes, w);
  for (int sweep = 0; sweep < 12; ++sweep) {
    if (!Sweep(w)) break;
  }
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
