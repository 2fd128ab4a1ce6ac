#include "render/goals_box.h"

#include "missions/campaign.h"
#include "missions/goals_now.h"
#include "missions/puzzles.h"
#include "render/campaign_texts.h"
#include "render/hint_texts.h"
#include "render/message_bar.h"
#include "render/sound_effects.h"
#include "render/texts.h"

namespace render {

std::optional<std::string> GoalsText(int gameMode) {
  if (missions::CampaignOfMode(gameMode))
    return render::Translated(render::kCampaignTexts[static_cast<std::size_t>(gameMode - 1)].inGameGoal);
  if (gameMode == core::kOpenPlayMode) return render::Translated(render::kOpenPlayGoals);
  if (const std::optional<missions::Puzzle> puzzle = missions::PuzzleOfMode(gameMode)) {
    // The puzzle's own caption, and a word on how it is judged: unlike the campaign, at once.
    const int n = gameMode - missions::kFirstPuzzleMode + 1;
    return Format(TextId::puzzleMissionNumber, {std::to_string(n), PuzzleGoalText(n)});
  }
  return std::nullopt;
}

void ShowGoals(context::Game& game) {
  render::PlaySoundEffect(game, "sound1.wav");
  const std::optional<std::string> text = GoalsText(game.session.gameMode);
  if (!text) {
    // The demonstration's box keeps whatever it showed.
    ShowInformation(game, game.controls.info.bilgilabel->caption);
    return;
  }
  // A campaign mission or a puzzle: below its own words, how far the town is (each figure the goal
  // judges, and when), and its hints beside OK (setup/hints.h).
  const bool mission = core::IsMissionMode(game.session.gameMode);
  const std::string figures =
      mission ? GoalProgressText(missions::MissionGoalsNow(game.state, game.session),
                                 game.session.currentYear, static_cast<int>(game.state.currentMonth))
              : std::string();
  ShowInformation(game, figures.empty() ? *text : *text + "\n\n" + figures, mission);
  game.controls.info.bilgiHint->caption = Text(game.hintGrade >= 3 ? TextId::showSolution : TextId::hint);
}

}  // namespace render
