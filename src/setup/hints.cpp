/*
 * Steps a mission's hint grade up to kLastHint and shows the matching text in the information box.
 * When the last grade is reached, the hint button's caption becomes SHOW SOLUTION, and
 * HintButtonClicked then plays the solution instead of giving another hint.
 */
#include "setup/hints.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/catalogue.h"
#include "missions/goals_now.h"
#include "persistence/game_file.h"
#include "render/hint_texts.h"
#include "render/message_bar.h"
#include "render/sound_effects.h"
#include "render/texts.h"
#include "setup/game_menu.h"
#include "setup/solutions.h"

namespace setup {

namespace {

using render::Format;
using render::Text;
using render::TextId;

constexpr int kLastHint = 3;

// What the proven run builds: read from the game it wins with.
std::string RunHint(const context::Game& game) {
  // Reads the winning run's saved game into a fresh record. The session copy takes whatever the
  // file sets, so the running session stays untouched.
  const std::filesystem::path file =
      std::filesystem::path(game.solutionsFolder) / SolutionWonFileName(game.session.gameMode);
  auto won = std::make_unique<core::GameState>();
  core::Session session = game.session;
  const persistence::FileResult read = persistence::ReadGameFile(*won, session, file);
  if (!read.ok()) return Format(TextId::hintRunUnreadable, {read.error});
  return render::RunBuildsText(core::CountBuildings(*won), won->taxRate);
}

std::string HintText(const context::Game& game, int grade) {
  // Grade 0 never reaches here; grade 3 gives the show-solution text.
  switch (grade) {
    case 1:
      return render::GoalFiguresText(missions::MissionGoalsNow(game.state, game.session),
                                     game.session.currentYear, static_cast<int>(game.state.currentMonth));
    case 2:
      return RunHint(game);
    default:
      return Text(TextId::hintShowSolution);
  }
}

}  // namespace

void NextHint(context::Game& game) {
  if (!core::IsMissionMode(game.session.gameMode)) return;
  render::PlaySoundEffect(game, "sound1.wav");
  // Clamped at 3, so a press after the last hint shows grade 3 again.
  game.hintGrade = std::min(game.hintGrade + 1, kLastHint);
  render::ShowInformation(
      game,
      Format(TextId::hintGrade, {std::to_string(game.hintGrade)}) + "\n\n" + HintText(game, game.hintGrade),
      true);
  // Set after each hint, so the button reads SHOW SOLUTION exactly when HintButtonClicked would
  // play it.
  game.controls.info.bilgiHint->caption =
      Text(game.hintGrade == kLastHint ? TextId::showSolution : TextId::hint);
}

void HintButtonClicked(context::Game& game) {
  if (game.hintGrade >= kLastHint) {
    ShowSolution(game);
  } else {
    NextHint(game);
  }
}

}  // namespace setup
