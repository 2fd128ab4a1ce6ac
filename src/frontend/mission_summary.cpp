/*
 * Runs the bar that reports a finished mission or puzzle. ShowMissionSummary moves the session's
 * last outcome into summaryOutcome and fills the bar from it. Each button copies that outcome,
 * closes the bar (which clears summaryOutcome), hides every page, and opens the page the choice
 * leads to. ShowQuitNote handles the quit-keeping record the same way: it is shown once and
 * cleared from the session.
 */
#include "frontend/mission_summary.h"

#include <algorithm>

#include "frontend/campaign_panels.h"
#include "frontend/layout.h"
#include "frontend/navigation.h"
#include "frontend/puzzle_list.h"
#include "render/hint_texts.h"
#include "render/texts.h"

namespace frontend {

namespace {

bool IsPuzzle(const core::MissionOutcome& outcome) {
  // Modes from kFirstPuzzleMode up are puzzles; lower mission modes are campaign missions.
  return outcome.mode >= core::kFirstPuzzleMode;
}

// Every page of the front end, so that the one the bar's choice opens is the only one shown.
void HidePages(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  for (shell::Widget* page : {c.main, c.startnew, c.campaignList, c.briefing, c.puzzleList, c.openPlay,
                              c.Frame10, c.command7, frontEnd.optionsPanel.frame})
    if (page != nullptr) page->visible = false;
}

}  // namespace

void ShowMissionSummary(FrontEnd& frontEnd) {
  core::MissionOutcome& last = frontEnd.session.lastOutcome;
  // With no mission outcome, the session is left untouched and the bar stays hidden.
  if (!core::IsMissionMode(last.mode)) return;
  frontEnd.summaryOutcome = last;
  // Cleared so that a later call finds nothing to show again.
  last = {};
  Controls& c = frontEnd.controls;
  const render::SummaryTexts texts = render::MissionSummaryTexts(frontEnd.summaryOutcome);
  c.summaryTitle->caption = texts.title;
  c.summaryFigures->caption = texts.figures;
  c.summaryContinue->visible = frontEnd.summaryOutcome.won;
  c.summary->visible = true;
}

void SummaryRetryClicked(FrontEnd& frontEnd) {
  // Copied first, because CloseMissionSummary resets summaryOutcome.
  const core::MissionOutcome outcome = frontEnd.summaryOutcome;
  CloseMissionSummary(frontEnd);
  HidePages(frontEnd);
  if (IsPuzzle(outcome)) {
    // Puzzles are numbered from 1: the mode kFirstPuzzleMode gives puzzle 1, the next mode puzzle
    // 2.
    PuzzleClicked(frontEnd, outcome.mode - core::kFirstPuzzleMode + 1);
  } else {
    MissionClicked(frontEnd, outcome.mode);
  }
}

void SummaryContinueClicked(FrontEnd& frontEnd) {
  const core::MissionOutcome outcome = frontEnd.summaryOutcome;
  PlayClick(frontEnd);
  CloseMissionSummary(frontEnd);
  HidePages(frontEnd);
  if (IsPuzzle(outcome)) {
    ShowPuzzleList(frontEnd);
    return;
  }
  // The mission after the one won; after the last, the campaign's end.
  frontEnd.selectedMission = std::min(outcome.mode, kCampaignFinished);
  ShowBriefing(frontEnd, StoryVersion::afterWin);
}

void SummaryMainMenuClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  CloseMissionSummary(frontEnd);
  HidePages(frontEnd);
  // Re-centred before it is shown, as the other pages are.
  Centre(*frontEnd.controls.main);
  frontEnd.controls.main->visible = true;
}

void CloseMissionSummary(FrontEnd& frontEnd) {
  frontEnd.controls.summary->visible = false;
  frontEnd.controls.quitNote->visible = false;
  frontEnd.summaryOutcome = {};
}

void ShowQuitNote(FrontEnd& frontEnd) {
  core::Session::QuitKeeping& kept = frontEnd.session.quitKeeping;
  shell::Widget& note = *frontEnd.controls.quitNote;
  // A kept file takes precedence over an error. With both empty, nothing is shown and the record
  // stays as it is.
  if (!kept.file.empty()) {
    note.caption = render::Format(render::TextId::quitKept, {kept.file});
  } else if (!kept.error.empty()) {
    note.caption = render::Format(render::TextId::quitNotKept, {kept.error});
  } else {
    return;
  }
  kept = {};
  note.visible = true;
}

}  // namespace frontend
