#pragma once
// The top bar: population, gold, food and date, and its 200 ms tick.
#include <string>

#include "context/game.h"

namespace render {

// "Population:" followed by the population as stored, or as given.
void ShowPopulation(context::Game& game);
void ShowPopulation(context::Game& game, double population);
// "Gold:" followed by Int(gold); the caption is only rewritten when it changes.
void ShowGold(context::Game& game);
// "Food:" followed by Int(foodStored); the caption is only rewritten when it changes.
void ShowFood(context::Game& game);
// "Date: " month " / " year, e.g. "Date: 3 / 1715": the game's date, or the one given.
void ShowDate(context::Game& game);
void ShowDate(context::Game& game, double month, int year);

// Timer1: refreshes gold and food and lets the walker spawner start counting copies again.
void TopBarTick(context::Game& game);

}  // namespace render
