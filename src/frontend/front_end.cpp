/*
 * Opens the front end in a fixed order: layout, then timers, then the handlers that use them, then
 * the defaults, the progress file and the first panel. The flags the last game left in the session
 * (returnToCampaign, returnToPuzzleList, missionReplayed) choose that panel and are cleared once
 * used. Every timer and handler lambda captures the FrontEnd's address, so the object must not
 * move while its window lives.
 */
#include "frontend/front_end.h"

#include <algorithm>

#include "frontend/campaign_panels.h"
#include "frontend/hover.h"
#include "frontend/layout.h"
#include "frontend/mission_summary.h"
#include "frontend/navigation.h"
#include "frontend/open_play.h"
#include "frontend/puzzle_list.h"
#include "options/options_panel.h"
#include "persistence/progress_file.h"
#include "render/texts.h"

namespace frontend {

using render::Text;
using render::TextId;

namespace {

// In milliseconds: the hover poll, the half-second hand-over to a game window, and how long the
// locked-mission notice stays.
constexpr int kHoverMs = 30;
constexpr int kHandOverMs = 500;
constexpr int kLockNoticeMs = 1250;

void CreateTimers(FrontEnd& frontEnd) {
  shell::TimerSet& t = frontEnd.timers;
  Controls& c = frontEnd.controls;
  FrontEnd* fe = &frontEnd;
  // Only the hover timer gets the final true; the header lists it as the 30 ms poll and the other
  // four as one-shots.
  c.Timer5 = &t.Add(
      "Timer5", shell::TimeKind::interface, kHoverMs, [fe] { HoverTick(*fe); }, true);
  c.Timer1 = &t.Add("Timer1", shell::TimeKind::interface, kLockNoticeMs, [fe] { HideLockNotice(*fe); });
  c.Timer2 = &t.Add("Timer2", shell::TimeKind::interface, kHandOverMs, [fe] { NewMapTimer(*fe); });
  c.Timer3 = &t.Add("Timer3", shell::TimeKind::interface, kHandOverMs, [fe] { CampaignTimer(*fe); });
  c.Timer4 = &t.Add("Timer4", shell::TimeKind::interface, kHandOverMs, [fe] { LoadTimer(*fe); });
}

void ConnectHandlers(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  FrontEnd* fe = &frontEnd;
  // Entries are indexed by hover number, so index 0 has no widget and gets no handler.
  c.mainEntry[1]->onClick = [fe] { NewGameClicked(*fe); };
  c.mainEntry[2]->onClick = [fe] { LoadGameClicked(*fe); };
  c.mainEntry[3]->onClick = [fe] { DemoGameClicked(*fe); };
  c.mainEntry[4]->onClick = [fe] { OptionsClicked(*fe); };
  c.mainEntry[5]->onClick = [fe] { CreditsClicked(*fe); };
  c.mainEntry[6]->onClick = [fe] { ExitGameClicked(*fe); };
  c.creditsOk->onClick = [fe] { CreditsOkClicked(*fe); };

  c.startEntry[1]->onClick = [fe] { CampaignClicked(*fe); };
  c.startEntry[2]->onClick = [fe] { OpenPlayClicked(*fe); };
  c.startEntry[3]->onClick = [fe] { BackToMainClicked(*fe); };
  c.startEntry[4]->onClick = [fe] { PuzzlePlayClicked(*fe); };

  // n is captured by value, so each label's handler keeps its own one-based number.
  for (int n = 1; n <= 10; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    c.missionLabel[i]->onClick = [fe, n] { MissionClicked(*fe, n); };
    c.puzzleLabel[i]->onClick = [fe, n] { PuzzleClicked(*fe, n); };
  }
  c.campaignCancel->onClick = [fe] { CampaignCancelClicked(*fe); };
  c.briefingCancel->onClick = [fe] { BriefingCancelClicked(*fe); };
  c.briefingPlay->onClick = [fe] { BriefingPlayClicked(*fe); };
  c.briefingSolution->onClick = [fe] { BriefingSolutionClicked(*fe); };
  c.puzzleCancel->onClick = [fe] { BackToNewGameMenu(*fe, *fe->controls.puzzleList); };

  // A box and its caption share one handler, so a click on either ticks the same option.
  for (int g = 0; g < kOptionGroups; ++g)
    for (int i = 0; i < kOptionsPerGroup; ++i) {
      const auto gi = static_cast<std::size_t>(g), ii = static_cast<std::size_t>(i);
      c.optionBox[gi][ii]->onClick = [fe, g, i] { OptionClicked(*fe, g, i); };
      c.optionText[gi][ii]->onClick = [fe, g, i] { OptionClicked(*fe, g, i); };
    }
  c.openPlayPlay->onClick = [fe] { OpenPlayPlayClicked(*fe); };

  context::OptionsPanel& options = frontEnd.optionsPanel;
  options::ConnectOptionsPanel(options, frontEnd.session, frontEnd.platform, frontEnd.ui);
  options.clicksAlways = true;
  options.closed = [fe] { OptionsClosed(*fe); };
  c.openPlayCancel->onClick = [fe] { BackToNewGameMenu(*fe, *fe->controls.openPlay); };
  c.summaryRetry->onClick = [fe] { SummaryRetryClicked(*fe); };
  c.summaryContinue->onClick = [fe] { SummaryContinueClicked(*fe); };
  c.summaryMainMenu->onClick = [fe] { SummaryMainMenuClicked(*fe); };
  // Only the exact name "Escape" counts here; the player's key bindings are not consulted.
  frontEnd.ui.onKeyDown = [fe](const std::string& key) {
    if (key == "Escape") GoBack(*fe);
  };
}

// The defaults every opening puts back, whatever the last game changed.
void ResetDefaults(FrontEnd& frontEnd) {
  core::ResetFrontEndDefaults(frontEnd.session);
  ResetOpenPlayOptions(frontEnd);
  Controls& c = frontEnd.controls;
  // Stops any hand-over a previous opening left running, so no stale timer starts a game after the
  // return.
  for (shell::Timer* timer : {c.Timer2, c.Timer3, c.Timer4}) timer->SetEnabled(false);
  c.lblloading->visible = false;
  frontEnd.mainHover = 0;
  frontEnd.startHover = 0;
  Centre(*c.main);
}

void ReadProgress(FrontEnd& frontEnd) {
  core::Session& session = frontEnd.session;
  const persistence::ProgressReading reading = persistence::ReadProgress(session, frontEnd.dataFolder);
  // Nothing is shown unless the file is damaged and this run has not reported it yet.
  if (reading.state != persistence::ProgressState::damaged || session.progressDamageReported) return;
  // Once per run: the file stays as it is until the next win rewrites it, and the player has been told.
  session.progressDamageReported = true;
  shell::ShowMessageBox(frontEnd.ui, render::Format(TextId::progressFileUnreadable, {reading.error}),
                        Text(TextId::progressFileTitle));
}

void ShowFirstPanel(FrontEnd& frontEnd) {
  core::Session& session = frontEnd.session;
  Controls& c = frontEnd.controls;
  if (session.returnToCampaign == 1) {
    // Example: after mission 3 is won, progress 4 gives index 3, the briefing of mission 4;
    // progress 11 (campaign finished) clamps to 10, the finale.
    frontEnd.selectedMission = std::clamp(session.campaignProgress - 1, 0, kCampaignFinished);
    // A replayed mission returns to the main menu instead of the after-win briefing.
    if (session.missionReplayed == 1) {
      c.main->visible = true;
    } else {
      ShowBriefing(frontEnd, StoryVersion::afterWin);
    }
    // The flags are cleared after use, so the next opening does not repeat the return.
    session.returnToCampaign = 0;
  } else if (session.returnToPuzzleList == 1) {
    ShowPuzzleList(frontEnd);
    session.returnToPuzzleList = 0;
  } else {
    c.main->visible = true;
  }
}

}  // namespace

void OpenFrontEnd(FrontEnd& frontEnd) {
  LayOutFrontEnd(frontEnd);
  CreateTimers(frontEnd);
  ConnectHandlers(frontEnd);
  ResetDefaults(frontEnd);
  // Read before ShowFirstPanel, which takes campaignProgress for the briefing it picks.
  ReadProgress(frontEnd);
  ShowFirstPanel(frontEnd);
  // The summary and the quit note come last, over whichever first panel was chosen.
  ShowMissionSummary(frontEnd);
  ShowQuitNote(frontEnd);
}

}  // namespace frontend
