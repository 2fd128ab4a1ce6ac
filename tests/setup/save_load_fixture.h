#pragma once
// A game window with a data folder of its own and a small town built on it, and the player's clicks on
// the game menu and the save and load dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "construction/apply_tool.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "persistence/game_file.h"
#include "render/passes.h"
#include "setup/new_game.h"
#include "setup/terrain.h"
#include "support/game_window_fixture.h"
#include "support/temp_files.h"

namespace setup_test {

// Every picture a block of a colour of its own, tall ones 64 x 64 and the rest 64 x 32, so that a map
// drawn from other pictures looks different.
inline void DrawPictures(shell::Pictures& p) {
  for (int n = 0; n < shell::kPictureCount; ++n) {
    const int h = core::IsTallPicture(n) ? 64 : 32;
    testing_support::SetPicture(p, n, 64, h, [n, h](int x, int y) -> long long {
      return x >= 8 && x < 56 && y >= h - 28 && y < h - 4 ? 0x030507LL * (n + 1) : -1;
    });
  }
}

struct SaveLoadWindow : test_support::GameWindow {
  core::GameState& s = game.state;
  context::Controls& c = game.controls;
  std::filesystem::path folder;

  explicit SaveLoadWindow(std::filesystem::path dataFolder = test_support::Folder())
      : folder(std::move(dataFolder)) {
    game.dataFolder = folder.string();
    session.gameMode = 15;
    session.mapSize = 10;
    session.currentYear = 1715;
    setup::ResetGameRecord(s);
    s.gold = 5000;
    s.foodStored = 400;
    s.tallTileWidth = 64, s.tallTileHeight = 64, s.tallOffsetY = 16, s.boardSize = 31;
    DrawPictures(pictures);
    setup::readmap(game);
    for (int x = 0; x <= 31; ++x)
      for (int y = 0; y <= 31; ++y) s.redrawFlag(x, y) = 1;
    render::DrawTiles(game, 64, 64, 16, 31);
    render::RedrawFlaggedTiles(game, context::TallPass::kPlain, 31);
  }

  void Click(const shell::Widget& w) {
    shell::MouseDown(ui, shell::WindowX(w) + w.w / 2, shell::WindowY(w) + w.h / 2);
  }
  // A click on the row of a list entry; false when the list does not show it.
  bool ClickEntry(const shell::Widget& list, const std::string& name) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      if (list.items[i] != name) continue;
      const int row = static_cast<int>(i) - list.firstVisible;
      shell::MouseDown(ui, shell::WindowX(list) + 20,
                       shell::WindowY(list) + 2 + row * shell::kListRowHeight + shell::kListRowHeight / 2);
      return list.selected == static_cast<int>(i);
    }
    return false;
  }
  void ClickMessageOk() { shell::MouseDown(ui, shell::kMessageOkLeft + 5, shell::kMessageOkTop + 5); }

  void OpenSave() {
    Click(*c.side.gmmenu);
    Click(*c.menu.gmSave);
  }
  void OpenLoad() {
    Click(*c.side.gmmenu);
    Click(*c.menu.gmLoad);
  }
  // Through the save dialog under a typed name.
  void SaveAs(const std::string& name) {
    OpenSave();
    shell::TextTyped(ui, name);
    Click(*c.save.savebutton);
  }
  // Through the load dialog, with the half second of the loading panel.
  void Load(const std::string& entry) {
    OpenLoad();
    ASSERT_TRUE(ClickEntry(*c.load.loadlist, entry)) << entry;
    Click(*c.load.loadbutton);
    Run(500);
  }

  // A few roads, two residences, a market and a farm, then some seconds of simulation, so that the saved
  // fields hold fractions, coverage and a history.
  void BuildTown() {
    auto click = [this](int tool, int x, int y) {
      s.currentTool = tool;
      s.cursorTileX = x;
      s.cursorTileY = y;
      construction::MapClick(game);
    };
    for (int x = 11; x <= 18; ++x) click(8, x, 14);
    for (int y = 15; y <= 17; ++y) click(8, 15, y);
    click(1, 11, 12);
    click(1, 13, 12);
    click(1, 16, 15);
    click(2, 11, 15);
    click(9, 16, 12);
    Run(3000);
  }

  std::string Text() const { return persistence::GameFileText(game.state, game.session); }
};

// Where two saved-game texts part: "line N: A | B", or empty when they are the same. Keeps a failure's
// report to the line that matters instead of twelve thousand.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  for (int line = 1;; ++line) {
    const std::size_t endA = a.find('\n', at), endB = b.find('\n', at);
    const std::string la = a.substr(at, endA == std::string::npos ? std::string::npos : endA - at);
    const std::string lb = b.substr(at, endB == std::string::npos ? std::string::npos : endB - at);
    if (la != lb || (endA == std::string::npos) != (endB == std::string::npos))
      return "line " + std::to_string(line) + ": " + la + " | " + lb;
    if (endA == std::string::npos) return {};
    at = endA + 1;
  }
}

inline std::unique_ptr<SaveLoadWindow> MakeWindow() {
  return std::make_unique<SaveLoadWindow>();
}

}  // namespace setup_test
