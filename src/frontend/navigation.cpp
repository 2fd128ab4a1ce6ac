#include "frontend/navigation.h"

#include "frontend/campaign_panels.h"
#include "frontend/layout.h"
#include "frontend/mission_summary.h"
#include "frontend/puzzle_list.h"
#include "options/options_panel.h"
#include "setup/hand_over.h"

namespace frontend {

namespace {

void Show(shell::Widget& panel) {
  Centre(panel);
  panel.visible = true;
}

// The window closes: its timers stop with it, and the program opens the game window (or ends).
void Close(FrontEnd& frontEnd) {
  for (shell::Timer& timer : frontEnd.timers.timers) timer.SetEnabled(false);
  frontEnd.ui.closeRequested = true;
}

}  // namespace

void PlayClick(FrontEnd& frontEnd) {
  frontEnd.platform.PlayEffect("sound1.wav");
}

void StartHandOver(FrontEnd& frontEnd, shell::Widget& from, shell::Timer& timer) {
  from.visible = false;
  CloseMissionSummary(frontEnd);
  Show(*frontEnd.controls.lblloading);
  timer.SetEnabled(true);
}

void NewGameClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.main->visible = false;
  Show(*frontEnd.controls.startnew);
}

void LoadGameClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.session.gameMode = core::kOpenPlayMode;
  StartHandOver(frontEnd, *frontEnd.controls.main, *frontEnd.controls.Timer4);
}

void DemoGameClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  setup::ApplyNewGameChoice(frontEnd.session, {setup::NewGameKind::Demo, 0});
  StartHandOver(frontEnd, *frontEnd.controls.main, *frontEnd.controls.Timer2);
}

void OptionsClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.main->visible = false;
  options::OpenOptions(frontEnd.optionsPanel, frontEnd.session);
}

void OptionsClosed(FrontEnd& frontEnd) {
  Show(*frontEnd.controls.main);
}

void CreditsClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.main->visible = false;
  Show(*frontEnd.controls.Frame10);
}

void CreditsOkClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.Frame10->visible = false;
  Show(*frontEnd.controls.main);
}

void ExitGameClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  Close(frontEnd);
  frontEnd.ui.quitRequested = true;
}

void CampaignClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  ShowCampaignList(frontEnd);
  frontEnd.controls.startnew->visible = false;
}

void PuzzlePlayClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.startnew->visible = false;
  ShowPuzzleList(frontEnd);
}

void OpenPlayClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.startnew->visible = false;
  Show(*frontEnd.controls.openPlay);
}

void BackToMainClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  frontEnd.controls.startnew->visible = false;
  Show(*frontEnd.controls.main);
}

void BackToNewGameMenu(FrontEnd& frontEnd, shell::Widget& from) {
  PlayClick(frontEnd);
  from.visible = false;
  Show(*frontEnd.controls.startnew);
}

void NewMapTimer(FrontEnd& frontEnd) {
  Close(frontEnd);
  frontEnd.session.newMapPending = 1;
}

void CampaignTimer(FrontEnd& frontEnd) {
  Close(frontEnd);
  frontEnd.session.campaignStartPending = 1;
}

void LoadTimer(FrontEnd& frontEnd) {
  frontEnd.controls.Timer4->SetEnabled(false);
  frontEnd.session.loadPending = 1;
  Close(frontEnd);
}

void GoBack(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  // The summary bar goes first, leaving the page beneath it as it is.
  if (c.summary->visible || c.quitNote->visible) {
    CloseMissionSummary(frontEnd);
    return;
  }
  // The way back of the page on top, as its own button goes: the options' X, the credits' OK, then the
  // Cancel or BACK of the new-game pages. The main menu has none, and a page handing over to a game
  // (its buttons hidden) none either.
  shell::Widget* const backs[] = {frontEnd.optionsPanel.close,
                                  c.creditsOk,
                                  c.briefingCancel,
                                  c.campaignCancel,
                                  c.puzzleCancel,
                                  c.openPlayCancel,
                                  c.startEntry[3]};
  for (shell::Widget* back : backs) {
    if (back == nullptr || !shell::IsClickable(*back) || !back->onClick) continue;
    const auto click = back->onClick;
    click();
    return;
  }
}

}  // namespace frontend
