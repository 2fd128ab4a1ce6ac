#pragma once
// The goals box of the game window: "GOALS" in the side panel reminds the player what the game asks.
#include <optional>
#include <string>

#include "context/game.h"

namespace render {

// The goals text of a game mode; nothing in the demonstration, whose box keeps whatever it showed.
std::optional<std::string> GoalsText(int gameMode);

// "GOALS": the click sound (when effects are on), the goals text of the mode into the information box,
// and the box shown at (200, 200).
void ShowGoals(context::Game& game);

}  // namespace render
