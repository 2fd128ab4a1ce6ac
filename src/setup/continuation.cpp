#include "setup/continuation.h"

#include <filesystem>
#include <memory>

#include "missions/campaign.h"
#include "persistence/game_file.h"
#include "render/cursor_outline.h"
#include "render/texts.h"
#include "render/top_bar.h"
#include "setup/rebuild_after_load.h"

namespace setup {

namespace {

// What each continuing mission takes away from the city it inherits, and the year it starts in
// (0: the year the file holds).
struct MissionCut {
  int gameMode;
  double food, gold;
  int year;
};
constexpr MissionCut kCuts[] = {
    {2, 1500, 0, 1717}, {3, 0, 2500, 1719}, {5, 0, 0, 1721}, {6, 0, 6000, 1723}, {8, 0, 0, 0}, {10, 0, 0, 0},
};

// Nothing to play: the window waits, empty and still, until the player has read why and returns.
void GiveUpOnContinuation(context::Game& game, const std::string& file, const std::string& reason) {
  context::Controls& c = game.controls;
  for (shell::Timer& t : game.timers.timers) t.SetEnabled(false);
  c.top.topbar->visible = false;
  c.side.sidePanel->visible = false;
  c.tile.tileinfo->visible = false;
  c.side.Command5->visible = false;
  render::HideOutline(game.ui);
  shell::ShowMessageBox(game.ui, render::Format(render::TextId::couldNotContinue, {file, reason}),
                        std::string(render::Text(render::TextId::errorLoadingTitle)));
  c.cancelledLoadReturnTimer->SetEnabled(true);
}

}  // namespace

std::string ContinuationFileName(int gameMode) {
  auto mission = missions::CampaignOfMode(gameMode);
  if (!mission || mission->newCity) return {};
  return std::string("mission").append(std::to_string(gameMode)).append(".dat");
}

void LoadMissionContinuation(context::Game& game) {
  core::Session& se = game.session;
  if (se.gameMode < core::kOpenPlayMode) render::HideOutline(game.ui);
  const std::string file = ContinuationFileName(se.gameMode);
  if (se.campaignStartPending != 1 || file.empty()) return;

  auto state = std::make_unique<core::GameState>(game.state);
  core::Session session = se;
  const persistence::FileResult read =
      persistence::ReadGameFile(*state, session, std::filesystem::path(game.dataFolder) / file);
  if (!read.ok()) {
    se.campaignStartPending = 0;
    GiveUpOnContinuation(game, file, read.error);
    return;
  }
  game.state = std::move(*state);
  se = session;

  RebuildAfterLoad(game);

  core::GameState& s = game.state;
  for (const MissionCut& cut : kCuts) {
    if (cut.gameMode != se.gameMode) continue;
    if (cut.food != 0) s.foodStored = s.foodStored - cut.food;
    if (cut.gold != 0) s.gold = s.gold - cut.gold;
    if (cut.year != 0) se.currentYear = cut.year;
  }
  s.currentMonth = 1;
  s.history.Fill(core::Number(0));
  se.campaignStartPending = 0;
  // The top bar was written by the rebuild, before the cuts and the new year.
  render::ShowGold(game);
  render::ShowDate(game);
}

}  // namespace setup
