/*
 * Feeds each byte of the saved-game text through FNV-1a, so equal files give equal seeds.
 */
#include "setup/ground_seed.h"

#include <string>

#include "persistence/game_file.h"

namespace setup {

std::uint64_t GroundSeed(const core::GameState& state, const core::Session& session) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull, kPrime = 1099511628211ull;
  std::uint64_t hash = kOffsetBasis;
  for (const char c : persistence::GameFileText(state, session)) {
    // The cast stops bytes above 127 from sign-extending into the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= kPrime;
  }
  return hash;
}

}  // namespace setup
