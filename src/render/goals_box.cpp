#include "render/goals_box.h"

#include "missions/campaign.h"
#include "missions/puzzles.h"
#include "render/campaign_texts.h"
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
  context::Controls& c = game.controls;
  if (std::optional<std::string> text = GoalsText(game.session.gameMode)) c.info.bilgilabel->caption = *text;
  // A campaign mission or a puzzle offers its hints beside OK (setup/hints.h).
  c.info.bilgiHint->visible = core::IsMissionMode(game.session.gameMode);
  c.info.bilgiHint->caption = Text(game.hintGrade >= 3 ? TextId::showSolution : TextId::hint);
  c.info.bilgi->x = 200;
  c.info.bilgi->y = 200;
  c.info.bilgi->visible = true;
}

}  // namespace render
