// The options panel's row of the pause behind menus and boxes: below the language row once the panel has
// opened (the language row keeps the place recorded sessions choose it at), clear of every other control
// and inside the panel, in the game window and on the front end alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/front_end_fixture.h"
#include "support/game_window_fixture.h"

namespace {

bool Overlap(const shell::Widget& a, const shell::Widget& b) {
  const int ax = shell::WindowX(a), ay = shell::WindowY(a), bx = shell::WindowX(b), by = shell::WindowY(b);
  return ax < bx + b.w && bx < ax + a.w && ay < by + b.h && by < ay + a.h;
}

// The rows in order from the top, each label level with its control, no two controls over each other,
// and every one inside the panel.
void ExpectRowsInPlace(shell::Ui& ui) {
  const shell::Widget& frame = ui.Get("options");
  ASSERT_TRUE(shell::IsShown(frame));
  const std::vector<std::string> rows = {"optaway", "optautosave", "optlanguage", "optmenus", "optkeys"};
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_LT(ui.Get(rows[i - 1]).y, ui.Get(rows[i]).y) << rows[i - 1] << " above " << rows[i];
  const shell::Widget &label = ui.Get("optmenuslbl"), &button = ui.Get("optmenus");
  EXPECT_NEAR(2 * label.y + label.h, 2 * button.y + button.h, 2) << "the label is level with its button";
  EXPECT_EQ(ui.Get("optmenus").caption, "Off");
  const shell::Widget* table = ui.Get("optmenus").parent;
  std::vector<const shell::Widget*> controls;
  for (const shell::Widget& w : ui.widgets)
    if (w.parent == table && shell::IsShown(w)) controls.push_back(&w);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_LE(shell::WindowY(*controls[i]) + controls[i]->h, shell::WindowY(frame) + frame.h)
        << controls[i]->name;
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(*controls[i], *controls[j])) << controls[i]->name << " and " << controls[j]->name;
  }
  EXPECT_LE(shell::WindowY(frame) + frame.h, 600);
}

TEST(MenusPauseRow, SitsBelowTheLanguageInTheGameWindow) {
  auto w = test_support::MakeGameWindow();
  shell::KeyPressed(w->ui, "O");
  ExpectRowsInPlace(w->ui);
}

using frontend_test::FrontEndTest;

TEST_F(FrontEndTest, MenusPauseRowSitsBelowTheLanguageOnTheFrontEnd) {
  Open();
  Click("mainoptions");
  ExpectRowsInPlace(*ui);
}

}  // namespace
