/*
 * Tests the status report panel, checking its layout, how its four value columns are filled from
 * the history table, opening and closing it, and the tax buttons. Some tests press widgets through
 * ClickOn, which runs the real open, close and tax handlers. Others set historyColumn,
 * currentMonth and the session year, then call render::FillStatusColumns directly. NumberHistory
 * fills every cell of the history table with a number that names its own cell, so a shown caption
 * proves which history column and row it came from. Each case builds a fresh window, so no state
 * carries over between cases.
 */
#include "render/status_report_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "support/game_window_fixture.h"
#include "support/town_window.h"

namespace {

using test_support::GameWindow;

// Clicks the middle of a widget through the window's input dispatch, as the player would.
void ClickOn(GameWindow& w, const shell::Widget& target) {
  // Uses window coordinates from WindowX/WindowY, not the widget's parent-relative x and y, so
  // nested widgets are hit where they are drawn. Integer halving rounds down, so a width of 73
  // puts the click 36 pixels in.
  shell::MouseDown(w.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

std::vector<std::string> MonthLabels(const context::Controls& c) {
  std::vector<std::string> out;
  // Keeps all four captions in column order, blanks included, so whole-vector comparisons also
  // check which labels were left untouched.
  for (const shell::Widget* l : c.status.monlbl) out.push_back(l->caption);
  return out;
}

const std::string& Value(const context::Controls& c, int column, int row) {
  // Column and row are 1-based like the history table and must be 1..4 and 1..14. They become
  // 0-based indexes, so Value(c, 2, 3) reads stlbl[1][2].
  return c.status.stlbl[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)]->caption;
}

// Every history cell of columns 1..45 holds 100 x column + row, so a value label tells where it was read.
void NumberHistory(core::GameState& s) {
  // Covers history columns 1..45 and rows 1..14; for example, history(19, 1) holds 1901 and
  // history(20, 14) holds 2014.
  for (int col = 1; col <= 45; ++col)
    for (int row = 1; row <= 14; ++row) s.history(col, row) = 100 * col + row;
}

// ---------------------------------------------------------------------------------------------------
// The panel

TEST(StatusReportPanel, RowsAndColumnsSitOnTheInnerPanel) {
  auto w = test_support::MakeGameWindow();
  const context::Controls& c = w->game.controls;
  // The inner panel sits at (24, 48) of the frame, which is at (75, 85).
  constexpr int left = 75 + 24, top = 85 + 48;
  // The value columns start 72 pixels apart but each is 73 wide, so neighbouring labels share one
  // pixel.
  constexpr int columnLeft[4] = {144, 216, 288, 360};
  const shell::Colour rowColour{172, 170, 253};
  // Pairs each widget name with its caption in row order. The leading and trailing spaces are part
  // of the captions and are compared exactly.
  const char* captions[14][2] = {
      {"stpop", " Population:"},          {"stnetim", " Net immigration:"},
      {"sttax", " Taxes collected"},      {"stmaint", " Maintenance cost  "},
      {"stconst", " Construction cost"},  {"stnetin", " Net income"},
      {"stfoodpro", " Food production:"}, {"stfoodcon", " Food consumption:"},
      {"ststored", " Stored food:"},      {"marrat", " Market rating:"},
      {"schrat", " Education rating:"},   {"churat", " Religion rating:"},
      {"docrat", " Health rating:"},      {"tavrat", " Recreation rating:"},
  };
  // Month labels start out empty and sit 8 pixels below the inner panel's top, above the first
  // value row.
  for (int col = 0; col < 4; ++col) {
    const shell::Widget& m = *c.status.monlbl[static_cast<std::size_t>(col)];
    EXPECT_EQ(m.name, "mon" + std::to_string(col + 1) + "lbl");
    EXPECT_EQ(shell::WindowX(m), left + columnLeft[col]);
    EXPECT_EQ(shell::WindowY(m), top + 8);
    EXPECT_EQ(m.w, 73);
    EXPECT_EQ(m.h, 19);
    EXPECT_EQ(m.caption, "");
    EXPECT_EQ(m.align, shell::Align::Centre);
  }
  for (int row = 1; row <= 14; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const shell::Widget& caption = w->ui.Get(captions[row - 1][0]);
    EXPECT_EQ(shell::WindowX(caption), left + 16);
    // Rows are 24 pixels apart, starting 32 below the inner panel; row 14 sits at 133 + 32 + 312 =
    // 477.
    EXPECT_EQ(shell::WindowY(caption), top + 32 + 24 * (row - 1));
    EXPECT_EQ(caption.align, shell::Align::Left);
    EXPECT_EQ(caption.caption, captions[row - 1][1]);
    EXPECT_EQ(caption.w, 129);
    EXPECT_EQ(caption.h, 19);
    EXPECT_EQ(caption.background, rowColour);
    for (int col = 1; col <= 4; ++col) {
      const shell::Widget& v =
          *c.status.stlbl[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)];
      // The column number in the name is 1-based but the row in parentheses is 0-based, so column
      // 2, row 3 is named stlbl2(2).
      EXPECT_EQ(v.name, "stlbl" + std::to_string(col) + "(" + std::to_string(row - 1) + ")");
      EXPECT_EQ(shell::WindowX(v), left + columnLeft[col - 1]);
      EXPECT_EQ(shell::WindowY(v), top + 32 + 24 * (row - 1));
      EXPECT_EQ(v.w, 73);
      EXPECT_EQ(v.h, 19);
      // Every value label starts as "0" before any fill, which the later column tests rely on for
      // unfilled columns.
      EXPECT_EQ(v.caption, "0");
      EXPECT_EQ(v.background, rowColour);
      EXPECT_EQ(v.align, shell::Align::Centre);
    }
  }
}

TEST(StatusReportPanel, TaxRateAndCloseButton) {
  auto w = test_support::MakeGameWindow();
  struct Case {
    const char* name;
    int x, y, w, h;
    const char* caption;
  };
  // Tax-rate row relative to the inner panel at (99, 133); the close button relative to the frame.
  const Case cases[] = {
      {"taxLabel", 99 + 128, 133 + 376, 105, 20, " Tax rate (%)"},
      {"taxrateminus", 99 + 232, 133 + 376, 20, 20, "<"},
      {"showtaxrate", 99 + 252, 133 + 376, 21, 20, "15"},
      {"taxrateplus", 99 + 272, 133 + 376, 20, 20, ">"},
      {"statusclose", 75 + 464, 85, 25, 27, "X"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const shell::Widget& wd = w->ui.Get(k.name);
    EXPECT_EQ(shell::WindowX(wd), k.x);
    EXPECT_EQ(shell::WindowY(wd), k.y);
    EXPECT_EQ(wd.w, k.w);
    EXPECT_EQ(wd.h, k.h);
    EXPECT_EQ(wd.caption, k.caption);
  }
  const context::Controls& c = w->game.controls;
  // The Controls pointers must be the very widgets the window registers under these names, not
  // copies.
  EXPECT_EQ(c.status.taxrateminus, &w->ui.Get("taxrateminus"));
  EXPECT_EQ(c.status.showtaxrate, &w->ui.Get("showtaxrate"));
  EXPECT_EQ(c.status.taxrateplus, &w->ui.Get("taxrateplus"));
  EXPECT_EQ(c.status.statusclose, &w->ui.Get("statusclose"));
  // Hidden with the report until STATUS is clicked.
  EXPECT_FALSE(shell::IsShown(*c.status.statusclose));
}

// ---------------------------------------------------------------------------------------------------
// Columns

TEST(StatusColumns, FirstMonthFillsOnlyTheFirstColumn) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  w->session.currentYear = 1715;
  s.currentMonth = 1;
  s.historyColumn = 1;
  s.population = 40;
  ClickOn(*w, *w->game.controls.side.Statusreport);
  const context::Controls& c = w->game.controls;
  // Labels read month/year with no zero padding.
  EXPECT_EQ(MonthLabels(c), (std::vector<std::string>{"1/1715", "", "", ""}));
  EXPECT_EQ(Value(c, 1, 1), "40");
  EXPECT_EQ(Value(c, 1, 2), "40");  // everyone arrived this month
  // In the first month only one history column exists, so columns 2..4 keep their initial "0".
  for (int col = 2; col <= 4; ++col)
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(Value(c, col, row), "0") << col << ", " << row;
}

TEST(StatusColumns, MonthLabelsAndTheColumnsTheyRead) {
  struct Case {
    int historyColumn, month, year;
    std::vector<std::string> labels;
    // Each expected value is 100 x (firstColumn + value column - 1) + row. For historyColumn 13,
    // value column 2, row 5 this gives 100 x 11 + 5 = 1105.
    int firstColumn;  // history column shown in the first value column
    int filled;       // value columns written
  };
  // Before the table wraps, the shown columns run from max(1, historyColumn - 3) to historyColumn
  // and fill min(historyColumn, 4) value columns. The labels always count back from the current
  // month and year, crossing into the previous year when needed.
  const Case cases[] = {
      {2, 1, 1716, {"12/1715", "1/1716", "", ""}, 1, 2},
      {3, 5, 1715, {"3/1715", "4/1715", "5/1715", ""}, 1, 3},
      {13, 1, 1716, {"10/1715", "11/1715", "12/1715", "1/1716"}, 10, 4},
      {14, 2, 1716, {"11/1715", "12/1715", "1/1716", "2/1716"}, 11, 4},
      {15, 3, 1716, {"12/1715", "1/1716", "2/1716", "3/1716"}, 12, 4},
      {12, 12, 1715, {"9/1715", "10/1715", "11/1715", "12/1715"}, 9, 4},
      // 42 months after January 1715 the table wraps: the current month is in column 4 again and the
      // three before it read what the first three months of the game left there.
      {4, 7, 1718, {"4/1718", "5/1718", "6/1718", "7/1718"}, 1, 4},
      // The first tick of the month that wraps still writes column 43.
      {43, 7, 1718, {"4/1718", "5/1718", "6/1718", "7/1718"}, 40, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "historyColumn " << k.historyColumn << ", " << k.month << "/"
                                    << k.year);
    auto w = test_support::MakeGameWindow();
    core::GameState& s = w->game.state;
    NumberHistory(s);
    s.historyColumn = k.historyColumn;
    s.currentMonth = k.month;
    w->session.currentYear = k.year;
    render::FillStatusColumns(w->game);
    const context::Controls& c = w->game.controls;
    EXPECT_EQ(MonthLabels(c), k.labels);
    for (int col = 1; col <= 4; ++col) {
      for (int row = 1; row <= 14; ++row) {
        const std::string expected =
            col <= k.filled ? std::to_string(100 * (k.firstColumn + col - 1) + row) : "0";
        EXPECT_EQ(Value(c, col, row), expected) << "column " << col << ", row " << row;
      }
    }
  }
}

TEST(StatusColumns, ColumnsNotReachedKeepWhatTheyShowed) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  NumberHistory(s);
  w->session.currentYear = 1716;
  s.historyColumn = 20;
  s.currentMonth = 8;
  // This first fill shows history columns 17..20, labelled 5/1716..8/1716.
  render::FillStatusColumns(w->game);
  // A game that has only reached its second month rewrites the first two columns and nothing else.
  s.historyColumn = 2;
  s.currentMonth = 2;
  w->session.currentYear = 1720;
  // With historyColumn 2, only value columns 1 and 2 are rewritten, from history columns 1 and 2
  // with the 1720 labels. Columns 3 and 4 keep history 19 and 20 and the labels 7/1716 and 8/1716
  // from the first fill.
  render::FillStatusColumns(w->game);
  const context::Controls& c = w->game.controls;
  EXPECT_EQ(MonthLabels(c), (std::vector<std::string>{"1/1720", "2/1720", "7/1716", "8/1716"}));
  EXPECT_EQ(Value(c, 1, 1), "101");
  EXPECT_EQ(Value(c, 2, 14), "214");
  EXPECT_EQ(Value(c, 3, 1), "1901");
  EXPECT_EQ(Value(c, 4, 14), "2014");
}

TEST(StatusColumns, ValuesInTheirShortestForm) {
  struct Case {
    double value;
    const char* shown;
  };
  // Values are written in their shortest form: no trailing ".0" on whole numbers, no exponent for
  // a million, and 1/3 as the shortest text that reads back as the same double.
  const Case cases[] = {{0, "0"},
                        {12.5, "12.5"},
                        {-0.5, "-0.5"},
                        {0.1, "0.1"},
                        {-39, "-39"},
                        {1000000, "1000000"},
                        {1.0 / 3, "0.3333333333333333"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shown);
    auto w = test_support::MakeGameWindow();
    core::GameState& s = w->game.state;
    s.historyColumn = 1;
    s.currentMonth = 1;
    // Row 10 is set straight into history and filled without reopening, so these values appear
    // unrounded, unlike the rows the open handler writes from the month's figures.
    s.history(1, 10) = k.value;
    render::FillStatusColumns(w->game);
    EXPECT_EQ(Value(w->game.controls, 1, 10), k.shown);
  }
}

TEST(StatusColumns, CostsAndConsumptionShowAsNegative) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  w->session.currentYear = 1715;
  s.currentMonth = 4;
  s.historyColumn = 4;
  s.population = 10;
  s.taxesThisMonth = 3.75;
  s.maintenanceThisMonth = 12.5;
  s.monthlyConstruction = 30;
  ClickOn(*w, *w->game.controls.side.Statusreport);
  const context::Controls& c = w->game.controls;
  // The open handler writes the current month into history column 4. Taxes of 3.75 show as 3, and
  // maintenance and construction are shown negated.
  EXPECT_EQ(Value(c, 4, 3), "3");
  EXPECT_EQ(Value(c, 4, 4), "-12");
  EXPECT_EQ(Value(c, 4, 5), "-30");
  // The net figure comes from the unrounded parts: 3.75 - 12.5 - 30 = -38.75, which becomes -39.
  EXPECT_EQ(Value(c, 4, 6), "-39");  // Int(3.75 - 12.5 - 30)
  EXPECT_EQ(Value(c, 4, 8), "-2");   // a quarter of 10, rounded down, eaten

  // A month without construction shows 0 in that row, not "-0".
  s.monthlyConstruction = 0;
  render::CloseStatusReport(w->game);
  ClickOn(*w, *c.side.Statusreport);
  EXPECT_EQ(Value(c, 4, 5), "0");
}

// ---------------------------------------------------------------------------------------------------
// Opening and closing

TEST(StatusReportOpen, PlaysTheClickOnlyWithSoundEffectsOn) {
  struct Case {
    int soundEffectsOn;
    std::vector<std::string> effects;
  };
  // With the effect setting on, exactly one sound1.wav is recorded; with it off, none. The report
  // opens in both cases.
  const Case cases[] = {{1, {"sound1.wav"}}, {0, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.soundEffectsOn);
    auto w = test_support::MakeGameWindow();
    w->session.soundEffectsOn = k.soundEffectsOn;
    ClickOn(*w, *w->game.controls.side.Statusreport);
    EXPECT_TRUE(shell::IsShown(*w->game.controls.status.statusframe));
    EXPECT_EQ(w->platform.effects, k.effects);
  }
}

TEST(StatusReportOpen, ShowsTheReportAtItsPlaceWithTheTaxRateAndHidesTheLegend) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  core::GameState& s = w->game.state;
  s.taxRate = 25;
  s.viewMode = 3;
  // The frame is moved away first, so showing it at (75, 85) proves that opening places it.
  c.status.statusframe->x = 10;
  c.status.statusframe->y = 20;
  c.bars.Frame13->visible = true;
  ClickOn(*w, *c.side.Statusreport);
  EXPECT_TRUE(shell::IsShown(*c.status.statusframe));
  EXPECT_EQ(shell::WindowX(*c.status.statusframe), 75);
  EXPECT_EQ(shell::WindowY(*c.status.statusframe), 85);
  // The tax rate is a double, and 25 is shown as "25" with no decimals.
  EXPECT_EQ(c.status.showtaxrate->caption, "25");
  EXPECT_FALSE(c.bars.Frame13->visible);
}

TEST(StatusReportOpen, WritesTheCurrentColumnBeforeTheRatingsAreRecomputed) {
  auto w = test_support::MakeGameWindow();
  core::GameState& s = w->game.state;
  s.currentMonth = 6;
  s.historyColumn = 6;
  s.population = 75;
  // Row 2 is this month's population minus the previous history column's: 75 - 60 = 15.
  s.history(5, 1) = 60;
  s.marketRating = 77;  // left by the last tick; no residence on this map earns it now
  ClickOn(*w, *w->game.controls.side.Statusreport);
  EXPECT_EQ(s.history(6, 1), 75);
  // The current history column is 6, so value column 4 shows it, with columns 1..3 showing history
  // 3..5.
  EXPECT_EQ(Value(w->game.controls, 4, 1), "75");
  EXPECT_EQ(Value(w->game.controls, 4, 2), "15");
  // The market rating row shows the 77 left in the state, while afterwards the state holds 0. The
  // column is therefore written before the ratings are recomputed, and swapping that order would
  // show 0 here.
  EXPECT_EQ(Value(w->game.controls, 4, 10), "77");
  EXPECT_EQ(s.marketRating, 0);
}

TEST(StatusReportClose, BringsTheLegendBackOnlyInAnAccessView) {
  struct Case {
    int viewMode;
    bool legendShown;
  };
  const Case cases[] = {{0, false}, {1, true}, {5, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.viewMode);
    auto w = test_support::MakeGameWindow();
    context::Controls& c = w->game.controls;
    w->game.state.viewMode = k.viewMode;
    c.bars.Frame13->visible = k.viewMode != 0;
    ClickOn(*w, *c.side.Statusreport);
    ASSERT_FALSE(c.bars.Frame13->visible);
    // The legend is moved away before closing, so finding it at (100, 520) proves that close
    // places it.
    c.bars.Frame13->x = 0;
    c.bars.Frame13->y = 0;
    // The opening click's sound is cleared here, so the empty check below covers only the close.
    w->platform.effects.clear();
    ClickOn(*w, *c.status.statusclose);
    EXPECT_FALSE(c.status.statusframe->visible);
    EXPECT_EQ(c.bars.Frame13->visible, k.legendShown);
    if (k.legendShown) {
      EXPECT_EQ(shell::WindowX(*c.bars.Frame13), 100);
      EXPECT_EQ(shell::WindowY(*c.bars.Frame13), 520);
    }
    EXPECT_TRUE(w->platform.effects.empty());
  }
}

// ---------------------------------------------------------------------------------------------------
// Tax rate

TEST(TaxRateButtons, StepByFiveWithinZeroToThirty) {
  struct Case {
    double from;
    bool raise;
    double to;
    const char* shown;
  };
  // Each press moves the rate by 5 and clamps it to 0..30. A press at a limit leaves the rate
  // unchanged and still refreshes the caption.
  const Case cases[] = {
      {15, false, 10, "10"}, {5, false, 0, "0"},   {0, false, 0, "0"},
      {15, true, 20, "20"},  {25, true, 30, "30"}, {30, true, 30, "30"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << (k.raise ? " >" : " <"));
    auto w = test_support::MakeGameWindow();
    context::Controls& c = w->game.controls;
    w->game.state.taxRate = k.from;
    ClickOn(*w, *c.side.Statusreport);
    ClickOn(*w, k.raise ? *c.status.taxrateplus : *c.status.taxrateminus);
    EXPECT_EQ(w->game.state.taxRate, k.to);
    EXPECT_EQ(c.status.showtaxrate->caption, k.shown);
  }
}

TEST(TaxRateButtons, ThreeRaisesFromFifteenReachThirtyAndStayThere) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  w->game.state.taxRate = 15;
  ClickOn(*w, *c.side.Statusreport);
  const std::vector<std::string> shown = {"20", "25", "30", "30"};
  for (const std::string& expected : shown) {
    ClickOn(*w, *c.status.taxrateplus);
    EXPECT_EQ(c.status.showtaxrate->caption, expected);
  }
  EXPECT_EQ(w->game.state.taxRate, 30);
}

TEST(TaxRateButtons, SilentAndLeaveTheColumnsAsTheyAre) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  core::GameState& s = w->game.state;
  s.historyColumn = 1;
  s.currentMonth = 1;
  s.population = 30;
  ClickOn(*w, *c.side.Statusreport);
  // History is changed after opening. The value label still reads "30" after both presses, so the
  // tax buttons do not refill the columns.
  s.history(1, 1) = 99;
  w->platform.effects.clear();
  ClickOn(*w, *c.status.taxrateminus);
  ClickOn(*w, *c.status.taxrateplus);
  EXPECT_EQ(Value(c, 1, 1), "30");
  EXPECT_TRUE(w->platform.effects.empty());
}

// A residence at (x, y) that reaches all five services, shown as an apartment.
void ServedApartment(test_support::TownWindow& t, int x, int y) {
  core::GameState& s = t.s;
  for (int dx = 0; dx <= 1; ++dx) {
    for (int dy = 0; dy <= 1; ++dy) {
      const core::TileLook look = core::LevelLook(core::ResidenceLevel::apartment, dx, dy);
      // Gives the 2x2 residence codes 11 (origin), 12 (+x), 13 (+y) and 14 (+x+y). All four tiles
      // share building id 1 and use the apartment pictures for their offsets.
      s.tileCode(x + dx, y + dy) = 11 + dx + 2 * dy;
      s.buildingId(x + dx, y + dy) = 1;
      s.tilePicture(x + dx, y + dy) = look.picture;
      s.drawOnTop(x + dx, y + dy) = look.drawOnTop;
      // Service access grids 1..5 are set, so the residence reaches all five services.
      for (int k = 1; k <= 5; ++k) s.serviceAccess[k](x + dx, y + dy) = 1;
    }
  }
}

TEST(TaxRateButtons, HousingFollowsTheRateAtOnce) {
  struct Case {
    double from;
    bool raise;
    double housing;  // per residence tile with five services
    double capacity;
    core::ResidenceLevel level;
  };
  // Each case's housing is 12 times a rate multiplier: 0.7 at 30%, 0.8 at 25% and 1.3 at 0%.
  // Capacity is the four-tile sum rounded down, for example 4 x 8.4 = 33.6 gives 33, and 4 x 15.6
  // = 62.4 gives 62. At 30% the tiles drop from apartment to house pictures on the same press.
  const Case cases[] = {
      {25, true, 8.4, 33, core::ResidenceLevel::house},  // 12 x 0.7: apartments fall back at once
      {20, true, 9.6, 38, core::ResidenceLevel::apartment},
      {5, false, 15.6, 62, core::ResidenceLevel::apartment},  // 12 x 1.3
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << (k.raise ? " >" : " <"));
    auto t = test_support::MakeTownWindow();
    ServedApartment(*t, 10, 10);
    t->s.taxRate = k.from;
    context::Controls& c = t->game.controls;
    ClickOn(*t, *c.side.Statusreport);
    ClickOn(*t, k.raise ? *c.status.taxrateplus : *c.status.taxrateminus);
    for (int dx = 0; dx <= 1; ++dx) {
      for (int dy = 0; dy <= 1; ++dy) {
        EXPECT_NEAR(t->s.tileHousing(10 + dx, 10 + dy), k.housing, 1e-9);
        EXPECT_EQ(t->s.tilePicture(10 + dx, 10 + dy), core::LevelLook(k.level, dx, dy).picture);
      }
    }
    EXPECT_EQ(t->s.housingCapacity, k.capacity);
  }
}

TEST(TaxRateButtons, RepaintTheMapOnlyInTheNormalView) {
  constexpr std::uint32_t kHouseColour = 0x00C000;
  struct Case {
    int viewMode;
    bool repainted;
  };
  const Case cases[] = {{0, true}, {2, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.viewMode);
    auto t = test_support::MakeTownWindow();
    const int housePicture = core::LevelLook(core::ResidenceLevel::house, 1, 0).picture;
    // Paints the house picture in one known colour, so the map pixel at the tile's centre shows
    // whether the map was redrawn with the new picture.
    test_support::SetDiamondPicture(t->pictures, housePicture, kHouseColour);
    ServedApartment(*t, 10, 10);
    t->s.taxRate = 25;
    t->s.viewMode = k.viewMode;
    context::Controls& c = t->game.controls;
    ClickOn(*t, *c.side.Statusreport);
    ClickOn(*t, *c.status.taxrateplus);
    ASSERT_EQ(t->s.tilePicture(11, 10), housePicture);  // the level changes in either view
    const auto [px, py] = test_support::TileCentre(11, 10);
    EXPECT_EQ(t->game.picScroll.At(px, py) == kHouseColour, k.repainted);
    // The normal view's redraw ends by clearing the flags; an access view leaves them for later.
    EXPECT_EQ(t->s.redrawFlag(11, 10), k.repainted ? 0 : 1);
  }
}

}  // namespace
