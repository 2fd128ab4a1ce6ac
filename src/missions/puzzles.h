#pragma once
// The ten puzzle missions: map size and funds. Their words (the goal bar, the puzzle list) are the
// screen's (render/texts.h).
#include <array>
#include <optional>

#include "core/session.h"

namespace missions {

struct Puzzle {
  int mapSize;
  int funds;
};

inline constexpr int kFirstPuzzleMode = core::kFirstPuzzleMode;  // puzzle mission N is game mode N + 19

inline constexpr std::array<Puzzle, 10> kPuzzles{{
    {4, 2000},
    {10, 2000},
    {8, 300},
    {6, 2000},
    {10, 2000},
    {6, 300},
    {8, 2000},
    {10, 2000},
    {10, 2000},
    {8, 300},
}};

// The puzzle a game mode plays; nothing for the other modes.
constexpr std::optional<Puzzle> PuzzleOfMode(int gameMode) {
  if (gameMode < kFirstPuzzleMode || gameMode >= kFirstPuzzleMode + static_cast<int>(kPuzzles.size()))
    return std::nullopt;
  return kPuzzles[static_cast<std::size_t>(gameMode - kFirstPuzzleMode)];
}

}  // namespace missions
