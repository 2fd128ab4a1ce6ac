#include "render/status_report_panel.h"

#include <algorithm>
#include <string>

#include "core/number_format.h"
#include "render/view_mode_box.h"
#include "simulation/status_report.h"

namespace render {

namespace {

// "3/1716"; a month before January belongs to the year before ("12/1715" for month 0).
std::string MonthLabel(int month, int year) {
  if (month <= 0) {
    month += 12;
    year -= 1;
  }
  return std::to_string(month) + "/" + std::to_string(year);
}

}  // namespace

void FillStatusColumns(context::Game& game) {
  const core::GameState& s = game.state;
  context::Controls& c = game.controls;
  const int current = static_cast<int>(s.historyColumn);
  const int month = static_cast<int>(s.currentMonth);
  const int year = game.session.currentYear;
  // Until the fourth month the report fills from the left and leaves the columns on the right alone.
  const int filled = std::clamp(current, 0, 4);
  for (int col = 1; col <= filled; ++col) {
    const int back = filled - col;  // months before the current one
    const auto i = static_cast<std::size_t>(col - 1);
    c.status.monlbl[i]->caption = MonthLabel(month - back, year);
    for (int row = 1; row <= 14; ++row)
      c.status.stlbl[i][static_cast<std::size_t>(row - 1)]->caption =
          core::FormatNumber(s.history(current - back, row));
  }
}

void ShowTaxRate(context::Game& game, double rate) {
  game.controls.status.showtaxrate->caption = core::FormatNumber(rate);
}

void OpenStatusReport(context::Game& game) {
  simulation::BringStatusUpToDate(game);
  ShowTaxRate(game, game.state.taxRate);
  FillStatusColumns(game);
  shell::Widget& report = *game.controls.status.statusframe;
  report.x = 75;
  report.y = 85;
  report.visible = true;
  game.controls.bars.Frame13->visible = false;
}

void CloseStatusReport(context::Game& game) {
  game.controls.status.statusframe->visible = false;
  if (game.state.viewMode != 0) ShowViewLegend(game);
}

}  // namespace render
