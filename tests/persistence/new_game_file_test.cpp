// A game saved straight after the new-game setup: the values the setup never assigns are written as empty
// fields and stay unset when the file is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "persistence/game_file.h"
#include "support/test_game.h"
#include "window/opening.h"

namespace persistence {
namespace {

std::string Line(const std::string& text, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

TEST(NewGameFile, UnassignedValuesAreEmptyFieldsAndStayUnset) {
  auto t = testing_support::MakeTestGame();
  t->session.gameMode = 15;
  t->session.currentYear = 1715;
  t->session.newMapPending = 1;
  window::OpenGameWindow(t->game);
  const std::string text = GameFileText(t->game.state, t->session);

  EXPECT_EQ(Line(text, 9).substr(0, 4), ",,,,") << "reserved9, reserved10, cursorTileX, cursorTileY";
  EXPECT_EQ(Line(text, 6).substr(0, 3), ",,,") << "ratingCovered, ratingUncovered, ratingService";

  auto loaded = std::make_unique<core::GameState>();
  core::Session session;
  const FileResult result = ReadGameText(text, *loaded, session);
  ASSERT_TRUE(result.ok()) << result.error;
  for (const core::Number* n :
       {&loaded->reserved9, &loaded->reserved10, &loaded->cursorTileX, &loaded->cursorTileY, &loaded->iterL,
        &loaded->scratchValue, &loaded->ratingCovered, &loaded->ratingUncovered, &loaded->ratingService,
        &loaded->maintenanceBill}) {
    EXPECT_FALSE(n->isSet);
  }
  EXPECT_TRUE(loaded->gold.isSet);
  EXPECT_EQ(GameFileText(*loaded, session), text);
}

}  // namespace
}  // namespace persistence
