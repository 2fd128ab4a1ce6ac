#include "render/top_bar.h"

#include <charconv>

#include "core/int_math.h"

namespace render {

namespace {
void SetCaption(shell::Widget* w, const std::string& text) {
  if (w != nullptr && w->caption != text) w->caption = text;
}
}  // namespace

std::string FormatNumber(double v) {
  v += 0.0;       // a negative zero reads as 0
  char buf[400];  // the widest fixed form of a double is 309 digits, a sign and a fraction
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

void ShowPopulation(context::Game& game) {
  SetCaption(game.controls.pop1, "Population:" + FormatNumber(game.state.population));
}

void ShowGold(context::Game& game) {
  SetCaption(game.controls.para1, "Gold:" + FormatNumber(core::Int(game.state.gold)));
}

void ShowFood(context::Game& game) {
  SetCaption(game.controls.FoodS, "Food:" + FormatNumber(core::Int(game.state.foodStored)));
}

void ShowDate(context::Game& game) {
  SetCaption(game.controls.tarih, "Date: " + FormatNumber(game.state.currentMonth) + " / " +
                                      std::to_string(game.session.currentYear));
}

void TopBarTick(context::Game& game) {
  ShowGold(game);
  ShowFood(game);
  game.state.blitCount = 0;
}

}  // namespace render
