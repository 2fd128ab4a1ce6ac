// Saved games and continuation files come from anywhere, forums included. Whatever the reader accepts
// must also be something the game can write back and read again to the same text: a reader that takes
// values the writer cannot reproduce would turn a loaded game into a different one at the next save.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/game_file.h"

namespace {

// The number of the first line where the two texts differ, for the report of a failed round trip.
int FirstDifferentLine(std::string_view a, std::string_view b) {
  int line = 1;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
    if (a[i] == '\n') ++line;
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto state = std::make_unique<core::GameState>();
  core::Session session;
  if (!persistence::ReadGameText(text, *state, session).ok()) return 0;

  const std::string written = persistence::GameFileText(*state, session);
  auto again = std::make_unique<core::GameState>();
  core::Session againSession;
  const persistence::FileResult reread = persistence::ReadGameText(written, *again, againSession);
  if (!reread.ok()) {
    std::fprintf(stderr, "the reader refuses what the writer made of an accepted text: %s\n",
                 reread.error.c_str());
    std::abort();
  }
  const std::string rewritten = persistence::GameFileText(*again, againSession);
  if (rewritten != written) {
    std::fprintf(stderr, "written, read and written again, the text changes at line %d\n",
                 FirstDifferentLine(written, rewritten));
    std::abort();
  }
  return 0;
}
