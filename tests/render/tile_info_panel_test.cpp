// The information tool's panel in the game window: its lines, and a press of the tool that shows the tile
// there, and on the message bar what a home lacks for the next level, and changes nothing else on the
// screen.
#include "render/tile_info_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/town_window.h"

namespace {

// A line of the panel as the player sees it: where it stands and what it says.
struct PanelLine {
  std::string name;
  int x, y, w, h;
  std::string caption;
  friend bool operator==(const PanelLine&, const PanelLine&) = default;
  friend std::ostream& operator<<(std::ostream& os, const PanelLine& l) {
    return os << l.name << " (" << l.x << ", " << l.y << ", " << l.w << " x " << l.h << ") " << l.caption;
  }
};

std::vector<PanelLine> PanelLines(const test_support::TownWindow& t) {
  std::vector<PanelLine> lines;
  for (const shell::Widget& w : t.ui.widgets)
    if (w.parent == t.game.controls.tile.tileinfo) lines.push_back({w.name, w.x, w.y, w.w, w.h, w.caption});
  return lines;
}

// Whatever is shown, the information tool changes nothing but the panel, in any view: not the map, not
// the treasury; and the message bar only for a home that lacks something for the next level, which the
// bar names because the panel's nine lines fill it. The panel keeps its lines, in their places.
TEST(TileInfoPanel, ShowsTheTileAndBesideItWhatAHomeLacksAndChangesNothingElse) {
  struct Case {
    const char* what;
    std::int16_t origin, plusX, plusY, plusXY;  // the pictures of the four tiles
    const char* name;
    const char* housing;
    const char* growth;  // the line beside the panel; none where it stays hidden
  };
  const Case cases[] = {
      {"a tent without services", 4, 4, 4, 4, "TENT", "Max. housing:2", "Needs market access to grow"},
      {"an apartment: no level above", 3, 5, 6, 7, "APARTMENT", "Max. housing:8", ""},
  };
  for (const Case& c : cases) {
    for (double view : {0.0, 3.0}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(view);
      auto t = test_support::MakeTownWindow();
      t->Click(8, 9, 10);
      t->Click(2, 10, 12);
      // The residence at (10, 10), written straight into the grids.
      const std::int16_t pictures[4] = {c.origin, c.plusX, c.plusY, c.plusXY};
      for (int i = 0; i < 4; ++i) {
        const int x = 10 + i % 2, y = 10 + i / 2;
        t->s.tileCode(x, y) = 11 + i;
        t->s.tilePicture(x, y) = pictures[i];
        t->s.buildingId(x, y) = 9;
        t->s.tileHousing(x, y) = 2;
      }
      t->s.gold = 0;
      t->s.viewMode = view;
      t->game.controls.message.haber->caption = "earlier";
      t->game.controls.Timer4->SetEnabled(false);
      t->platform.effects.clear();
      const double gold = t->s.gold;
      const auto pixels = t->game.picScroll.pixels;
      std::vector<PanelLine> lines = PanelLines(*t);

      t->Click(10, 10, 10);
      EXPECT_EQ(t->game.controls.build.namlbl->caption, c.name);
      const std::vector<std::string> captions = {"Effect area:-",    c.housing,          "Maintenance:0",
                                                 "Market access:No", "Church access:No", "School access:No",
                                                 "Doctor access:No", "Tavern access:No", "Total:Very bad"};
      ASSERT_EQ(lines.size(), captions.size());
      for (std::size_t i = 0; i < lines.size(); ++i) lines[i].caption = captions[i];
      EXPECT_EQ(PanelLines(*t), lines);
      EXPECT_EQ(t->game.picScroll.pixels, pixels);
      EXPECT_TRUE(t->platform.effects.empty());
      EXPECT_EQ(t->s.gold, gold);
      // The line beside the panel, shown with it; the message bar is left as it was.
      const shell::Widget& growth = *t->game.controls.tile.growthlbl;
      const bool named = std::string(c.growth) != "";
      EXPECT_EQ(shell::IsShown(growth), named);
      if (named) {
        EXPECT_EQ(growth.caption, c.growth);
      }
      EXPECT_EQ(t->game.controls.message.haber->caption, "earlier");
      EXPECT_FALSE(t->game.controls.Timer4->Enabled());
      // The build tool hides the panel, and the line with it.
      t->game.controls.tile.tileinfo->visible = false;
      EXPECT_FALSE(shell::IsShown(growth));
    }
  }
}

// Beside empty land the line tells of the land on two lines, reaching up beside the access lines with its
// bottom where the one line's is; a home's need after it gets the one line back in its place, and a tile
// with nothing to tell hides it.
TEST(TileInfoPanel, BesideEmptyLandTheLandOnTwoLinesThatGiveWayToAHomesNeed) {
  struct Step {
    const char* what;
    int x, y;  // the tile clicked with INFO
    const char* caption;
    int top, height;
  };
  const Step steps[] = {
      {"empty land", 4, 4, "Land fertility: Good (1.2)\nA farm yields 480 food a year", 461, 37},
      {"a tent without services", 10, 10, "Needs market access to grow", 477, 21},
      {"empty land again", 20, 20, "Land fertility: Good (1.2)\nA farm yields 480 food a year", 461, 37},
      {"a road", 9, 10, "", 477, 21},
  };
  auto t = test_support::MakeTownWindow();
  t->session.landFertility = 1.2;
  t->Click(8, 9, 10);
  for (int i = 0; i < 4; ++i) {
    const int x = 10 + i % 2, y = 10 + i / 2;
    t->s.tileCode(x, y) = 11 + i;
    t->s.tilePicture(x, y) = 4;
    t->s.buildingId(x, y) = 9;
    t->s.tileHousing(x, y) = 2;
  }
  const shell::Widget& beside = *t->game.controls.tile.growthlbl;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    t->Click(10, step.x, step.y);
    EXPECT_EQ(shell::IsShown(beside), std::string(step.caption) != "");
    EXPECT_EQ(beside.caption, step.caption);
    EXPECT_EQ(beside.x, 406);
    EXPECT_EQ(beside.w, 236);
    EXPECT_EQ(beside.y, step.top);
    EXPECT_EQ(beside.h, step.height);
    EXPECT_EQ(beside.y + beside.h, 498) << "the bottom beside the verdict's";
  }
}

TEST(TileInfo, LinesSitInThePanel) {
  struct Line {
    const char* name;
    int y;
    const char* text;
  };
  const Line lines[] = {
      {"buildsize", 4, "Effect area:"},  {"poplbl", 20, "Max. housing:"},   {"mailbl", 36, "Maintenance:"},
      {"marlbl", 52, "Market access:"},  {"chulbl", 68, "Church access:"},  {"schlbl", 84, "School access:"},
      {"doclbl", 100, "Doctor access:"}, {"tavlbl", 116, "Tavern access:"}, {"totlbl", 132, "Total:"}};
  auto t = test_support::MakeTownWindow();
  for (const Line& l : lines) {
    SCOPED_TRACE(l.name);
    const shell::Widget& w = t->ui.Get(l.name);
    EXPECT_EQ(w.parent, t->game.controls.tile.tileinfo);
    EXPECT_EQ(w.x, 16);
    EXPECT_EQ(w.y, l.y);
    EXPECT_EQ(w.h, 17);
    EXPECT_EQ(w.fontPoints, 9.0f);
    EXPECT_TRUE(w.bold);
    EXPECT_EQ(w.caption, l.text);
  }
}

}  // namespace
