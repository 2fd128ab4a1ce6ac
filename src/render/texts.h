#pragma once
// The words of the game: what the player reads of the rules' report (notices, information texts, the
// result, the puzzle goal bar, the information tool's lines) and the puzzles' labels, written exactly as
// the game has always shown them, spacing included. The rules say what happened by kind and numbers;
// these are the only place their words are chosen.
#include <array>
#include <string>
#include <string_view>

#include "context/report.h"

namespace render {

// A notice or an information text: its words, with `value` and `detail` where it has them.
std::string MessageText(context::Message message, double value = 0, const std::string& detail = {});

// "MISSION COMPLETED", "MISSION FAILED"; empty for none.
std::string_view ResultText(context::Result result);

// Puzzle `puzzle` (1..10): the goal bar's caption ("Goal: 60 people"), its label in the puzzle list, and
// the goal bar with the current figure of a goal counted on the map.
std::string_view PuzzleGoalText(int puzzle);
std::string_view PuzzleListLabel(int puzzle);
std::string PuzzleProgressText(int puzzle, double current);

// The information tool's lines for what it found on a tile.
struct TileLines {
  std::string name, effectArea, maintenance, housing;
  std::array<std::string, 5> access{};  // market, school, tavern, church, doctor
  std::string verdict;
};
TileLines TileDescriptionLines(const context::TileDescription& tile);

}  // namespace render
