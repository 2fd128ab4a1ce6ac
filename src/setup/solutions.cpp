#include "setup/solutions.h"

#include <cstdio>

#include "core/session.h"

namespace setup {

namespace {

std::string SolutionName(int gameMode, const char* end) {
  if (!core::IsMissionMode(gameMode)) return {};
  const bool campaign = gameMode < core::kFirstPuzzleMode;
  const char* format = campaign ? "campaign%02d%s" : "puzzle%02d%s";  // not for the player
  char name[40] = "";
  std::snprintf(name, sizeof name, format, campaign ? gameMode : gameMode - core::kFirstPuzzleMode + 1, end);
  return name;
}

}  // namespace

std::string SolutionFileName(int gameMode) {
  return SolutionName(gameMode, ".txt");  // not for the player
}

std::string SolutionWonFileName(int gameMode) {
  return SolutionName(gameMode, "-won.sav");  // not for the player
}

}  // namespace setup
