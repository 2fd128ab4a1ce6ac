#pragma once
// The ten puzzle missions: map size, funds, the caption of the goal bar and the label of the puzzle list.
#include <array>
#include <optional>
#include <string_view>

namespace missions {

struct Puzzle {
  int mapSize;
  int funds;
  std::string_view goalCaption;
  std::string_view listLabel;
};

inline constexpr int kFirstPuzzleMode = 20;  // puzzle mission N is game mode N + 19

inline constexpr std::array<Puzzle, 10> kPuzzles{{
    {4, 2000, "Goal: 60 people", "Mission 1"},
    {10, 2000, "Goal: Place 22 residences on the map", "Mission 2"},
    {8, 300, "Goal: 1600 golds in one year", "Mission 3"},
    {6, 2000, "Goal: 200 people", "Mission 4"},
    {10, 2000, "Goal: Place 23 residences on the map", "Mission 5"},
    {6, 300, "Goal: 1050 golds in one year", "Mission 6"},
    {8, 2000, "Goal: 450 people", "Mission 7"},
    {10, 2000, "Goal: 900 people", "Mission 8"},
    {10, 2000, "Goal: Place 24 residences on the map", "Mission 9"},
    {8, 300, "Goal: 2000 golds in one year", " Mission 10"},
}};

// The puzzle a game mode plays; nothing for the other modes.
constexpr std::optional<Puzzle> PuzzleOfMode(int gameMode) {
  if (gameMode < kFirstPuzzleMode || gameMode >= kFirstPuzzleMode + static_cast<int>(kPuzzles.size()))
    return std::nullopt;
  return kPuzzles[static_cast<std::size_t>(gameMode - kFirstPuzzleMode)];
}

}  // namespace missions
