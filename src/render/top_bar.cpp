/*
 * Writes the top bar's captions from the game state, each a fixed label text followed by a
 * formatted number; the two-argument forms show a population or date other than the stored one.
 */
#include "render/top_bar.h"

#include "core/int_math.h"
#include "core/number_format.h"
#include "render/texts.h"

namespace render {

namespace {
void SetCaption(shell::Widget* w, const std::string& text) {
  // An equal caption is left untouched, and a null widget is skipped.
  if (w != nullptr && w->caption != text) w->caption = text;
}
}  // namespace

void ShowPopulation(context::Game& game) {
  ShowPopulation(game, game.state.population);
}

void ShowPopulation(context::Game& game, double population) {
  SetCaption(game.controls.top.pop1, Text(TextId::populationLabel) + core::FormatNumber(population));
}

void ShowGold(context::Game& game) {
  SetCaption(game.controls.top.para1,
             Text(TextId::goldLabel) + core::FormatNumber(core::Int(game.state.gold)));
}

void ShowFood(context::Game& game) {
  SetCaption(game.controls.top.FoodS,
             Text(TextId::foodLabel) + core::FormatNumber(core::Int(game.state.foodStored)));
}

void ShowDate(context::Game& game) {
  ShowDate(game, game.state.currentMonth, game.session.currentYear);
}

void ShowDate(context::Game& game, double month, int year) {
  SetCaption(game.controls.top.tarih,
             Text(TextId::dateLabel) + core::FormatNumber(month) + " / " + std::to_string(year));
}

void TopBarTick(context::Game& game) {
  ShowGold(game);
  ShowFood(game);
  // The spawner skips its tick while blitCount is above 100, so this reset lets it place walkers
  // again.
  game.state.blitCount = 0;
}

}  // namespace render
