#pragma once
// The top bar: population, gold, food and date, and its 200 ms tick.
#include <string>

#include "context/game.h"

namespace render {

// A number as the panels show it: the shortest decimal form that reads back as the same value, never in
// exponent form, without grouping ("1000000", "12.5", "-1").
std::string FormatNumber(double v);

// "Population:" followed by the population as stored.
void ShowPopulation(context::Game& game);
// "Gold:" followed by Int(gold); the caption is only rewritten when it changes.
void ShowGold(context::Game& game);
// "Food:" followed by Int(foodStored); the caption is only rewritten when it changes.
void ShowFood(context::Game& game);
// "Date: " month " / " year, e.g. "Date: 3 / 1715".
void ShowDate(context::Game& game);

// Timer1: refreshes gold and food and lets the walker spawner start counting copies again.
void TopBarTick(context::Game& game);

}  // namespace render
