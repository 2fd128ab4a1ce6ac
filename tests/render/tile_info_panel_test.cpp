// The information tool's panel in the game window: its lines, and a press of the tool that shows the tile
// there and changes nothing else on the screen.
#include "render/tile_info_panel.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/town_window.h"

namespace {

// Whatever is shown, the information tool changes nothing but the panel: not the map, not the treasury,
// not the message bar, in any view.
TEST(TileInfoPanel, ShowsTheTileAndChangesNothingElseOnTheScreen) {
  for (double view : {0.0, 3.0}) {
    SCOPED_TRACE(view);
    auto t = test_support::MakeTownWindow();
    t->Click(8, 9, 10);
    t->Click(2, 10, 12);
    // A tent at (10, 10), written straight into the grids.
    for (int i = 0; i < 4; ++i) {
      const int x = 10 + i % 2, y = 10 + i / 2;
      t->s.tileCode(x, y) = 11 + i;
      t->s.tilePicture(x, y) = 4;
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
    t->Click(10, 10, 10);
    EXPECT_EQ(t->game.controls.build.namlbl->caption, "TENT");
    EXPECT_EQ(t->game.picScroll.pixels, pixels);
    EXPECT_EQ(t->game.controls.message.haber->caption, "earlier");
    EXPECT_FALSE(t->game.controls.Timer4->Enabled());
    EXPECT_TRUE(t->platform.effects.empty());
    EXPECT_EQ(t->s.gold, gold);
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
