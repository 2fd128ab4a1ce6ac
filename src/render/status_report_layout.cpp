/*
 * Builds the status report's table inside the panel frame and stores pointers to its live widgets
 * in `status`. It lays out four month headers, then fourteen rows, each with a caption on the left
 * and four value cells. Below them come the tax-rate line with its two buttons, and finally the
 * close button. Code that fills the report writes through `monlbl` and `stlbl`, so this must run
 * first. Until then the value cells read "0" and the headers are empty.
 */
#include "render/status_report_layout.h"

#include <array>
#include <string>
#include <utility>

#include "render/layout_widgets.h"
#include "render/texts.h"

namespace render {

namespace {

// Background painted on every caption and value cell by RowLabel; the headers and the tax line
// keep the default.
constexpr shell::Colour kRowColour{172, 170, 253};

// The table's four columns, oldest month on the left, and its rows, one every 24 pixels.
constexpr std::array<int, 4> kColumnLeft{144, 216, 288, 360};
// Columns sit 72 pixels apart but are 73 wide, so neighbouring cells overlap by one pixel. A row
// 19 high in a 24-pixel pitch leaves a 5-pixel gap.
constexpr int kColumnWidth = 73, kRowHeight = 19;
// Rows are numbered from 1. Row 1 sits at y=32 and row 14 at 32+24*13=344, between the headers at
// y=8 and the tax line at y=376.
constexpr int RowTop(int row) {
  return 32 + 24 * (row - 1);
}

struct RowCaption {
  const char* name;
  TextId caption;
};
// In the order of the history rows 1..14.
constexpr std::array<RowCaption, 14> kRows{{
    {"stpop", TextId::population},
    {"stnetim", TextId::netImmigration},
    {"sttax", TextId::taxesCollected},
    {"stmaint", TextId::maintenanceCost},
    {"stconst", TextId::constructionCost},
    {"stnetin", TextId::netIncome},
    {"stfoodpro", TextId::foodProduction},
    {"stfoodcon", TextId::foodConsumption},
    {"ststored", TextId::storedFood},
    {"marrat", TextId::marketRating},
    {"schrat", TextId::educationRating},
    {"churat", TextId::religionRating},
    {"docrat", TextId::healthRating},
    {"tavrat", TextId::recreationRating},
}};

shell::Widget* RowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int x, int row, int w,
                        std::string caption, shell::Align align) {
  shell::Widget* l = Label(ui, table, std::move(name), x, RowTop(row), w, kRowHeight, std::move(caption),
                           kSmallPoints, align);
  l->background = kRowColour;
  return l;
}

}  // namespace

void LayOutStatusReport(shell::Ui& ui, context::StatusReportPanel& status) {
  shell::Widget* frame = status.statusframe;
  shell::Widget* t = DialogTable(ui, frame, "statustable", 441, 409);

  for (std::size_t col = 0; col < 4; ++col) {
    const std::string n = std::to_string(col + 1);
    status.monlbl[col] =
        Label(ui, t, "mon" + n + "lbl", kColumnLeft[col], 8, kColumnWidth, kRowHeight, "", kSmallPoints);
  }
  for (int row = 1; row <= 14; ++row) {
    const RowCaption& r = kRows[static_cast<std::size_t>(row - 1)];
    RowLabel(ui, t, r.name, 16, row, 129, Text(r.caption), shell::Align::Left);
    for (std::size_t col = 0; col < 4; ++col) {
      // The column in the name counts from 1 and the row from 0. For example, column 2 of row 3 is
      // named "stlbl2(2)" and stored in `stlbl[1][2]`.
      const std::string name = "stlbl" + std::to_string(col + 1) + "(" + std::to_string(row - 1) + ")";
      status.stlbl[col][static_cast<std::size_t>(row - 1)] =
          RowLabel(ui, t, name, kColumnLeft[col], row, kColumnWidth, "0", shell::Align::Centre);
    }
  }

  Label(ui, t, "taxLabel", 128, 376, 105, 20, Text(TextId::taxRate), kSmallPoints, shell::Align::Left);
  status.taxrateminus = Button(ui, t, "taxrateminus", 232, 376, 20, 20, "<", kSmallPoints);
  status.showtaxrate = Label(ui, t, "showtaxrate", 252, 376, 21, 20, "15", kSmallPoints);
  status.taxrateplus = Button(ui, t, "taxrateplus", 272, 376, 20, 20, ">", kSmallPoints);

  // Its parent is the frame, not the table, so it sits at the frame's top edge.
  status.statusclose = Button(ui, frame, "statusclose", 464, 0, 25, 27, Text(TextId::close));
}

}  // namespace render
