/*
 * Drives the campaign list and the briefing from the session's campaignProgress: mission N is open
 * once progress reaches N, and counts as completed once progress passes N. Pointing at a label
 * fills the detail lines from kCampaignTexts. A click opens the mission's briefing, or shows the
 * lock notice that Timer1 hides. The briefing's buttons either hand the session over through
 * Timer3 or ask the window to close for the proven run. selectedMission, zero-based, carries the
 * choice from the list to the briefing.
 */
#include "frontend/campaign_panels.h"

#include <string>

#include "frontend/layout.h"
#include "frontend/navigation.h"
#include "render/campaign_texts.h"
#include "render/texts.h"
#include "setup/hand_over.h"

namespace frontend {

using render::Text;
using render::TextId;

namespace {

// Mission N counts as completed once the progress has passed it.
std::string StatusText(const core::Session& session, int mission) {
  // Example: progress 3 marks missions 1 and 2 completed, and mission 3, though open, not
  // completed.
  return session.campaignProgress >= mission + 1 ? Text(TextId::statusCompleted)
                                                 : Text(TextId::statusNotCompleted);
}

void RemoveBorders(Controls& c) {
  for (shell::Widget* label : c.missionLabel) label->border = false;
}

}  // namespace

bool MissionOpen(const core::Session& session, int mission) {
  // Mission 1 is open whatever the progress value, even 0.
  return mission == 1 || session.campaignProgress >= mission;
}

void ShowCampaignList(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  for (int n = 1; n <= 10; ++n)
    c.missionLock[static_cast<std::size_t>(n - 1)]->visible = !MissionOpen(frontEnd.session, n);
  c.detailStatus->caption = StatusText(frontEnd.session, 1);
  Centre(*c.campaignList);
  c.campaignList->visible = true;
}

void PointMission(FrontEnd& frontEnd, int mission) {
  Controls& c = frontEnd.controls;
  // Missions are numbered from 1 and the arrays from 0, so mission 1 is index 0; the caller keeps
  // mission within 1..10.
  const auto index = static_cast<std::size_t>(mission - 1);
  const render::CampaignTexts& texts = render::kCampaignTexts[index];
  RemoveBorders(c);
  c.missionLabel[index]->border = true;
  c.detailDifficulty->caption = render::Translated(texts.difficulty);
  c.detailMapSize->caption = render::Translated(texts.mapSizeLabel);
  c.detailFertility->caption = render::Translated(texts.fertility);
  c.detailStatus->caption = StatusText(frontEnd.session, mission);
}

void ClearMissionDetails(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  RemoveBorders(c);
  c.detailDifficulty->caption = Text(TextId::detailDifficulty);
  c.detailMapSize->caption = Text(TextId::detailMapSize);
  c.detailFertility->caption = Text(TextId::detailFertility);
  c.detailStatus->caption = Text(TextId::detailStatus);
}

void MissionClicked(FrontEnd& frontEnd, int mission) {
  PlayClick(frontEnd);
  Controls& c = frontEnd.controls;
  // Any earlier notice is hidden first, so a click on an open mission never leaves it showing.
  c.command7->visible = false;
  if (!MissionOpen(frontEnd.session, mission)) {
    Centre(*c.command7);
    c.command7->visible = true;
    // Timer1 fires once after 1250 ms and calls HideLockNotice, so the notice goes away on its
    // own.
    c.Timer1->SetEnabled(true);
    return;
  }
  // Stored zero-based, because ShowBriefing indexes kCampaignTexts with it.
  frontEnd.selectedMission = mission - 1;
  ShowBriefing(frontEnd, StoryVersion::fromList);
}

void CampaignCancelClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  Controls& c = frontEnd.controls;
  c.command7->visible = false;
  c.campaignList->visible = false;
  Centre(*c.startnew);
  c.startnew->visible = true;
}

void ShowBriefing(FrontEnd& frontEnd, StoryVersion version) {
  Controls& c = frontEnd.controls;
  // 10 means the last mission has been won: the finale has no Play or Solution, and kCampaignTexts
  // holds only the ten missions.
  if (frontEnd.selectedMission >= kCampaignFinished) {
    c.briefingTitle->caption = render::Translated(render::kCampaignFinale.title);
    c.briefingStory->caption = render::Translated(render::kCampaignFinale.story);
    c.briefingGoal->caption = render::Translated(render::kCampaignFinale.goal);
    // There is no mission left to play.
    c.briefingPlay->visible = false;
    c.briefingSolution->visible = false;
  } else {
    const render::CampaignTexts& texts =
        render::kCampaignTexts[static_cast<std::size_t>(frontEnd.selectedMission)];
    c.briefingTitle->caption =
        render::Format(TextId::missionNumber, {std::to_string(frontEnd.selectedMission + 1)});
    // The after-win story is used only when the mission has one; otherwise the ordinary story
    // shows again.
    const bool afterWin = version == StoryVersion::afterWin && !texts.storyAfterWin.empty();
    c.briefingStory->caption = render::Translated(afterWin ? texts.storyAfterWin : texts.story);
    c.briefingGoal->caption = render::Translated(texts.briefingGoal);
    c.briefingPlay->visible = true;
    c.briefingSolution->visible = true;
  }
  c.campaignList->visible = false;
  Centre(*c.briefing);
  c.briefing->visible = true;
}

void BriefingCancelClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  Controls& c = frontEnd.controls;
  c.briefing->visible = false;
  Centre(*c.campaignList);
  c.campaignList->visible = true;
}

void BriefingPlayClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  // If the session refuses this campaign choice, nothing is handed over and the briefing stays on
  // screen.
  if (!setup::ApplyNewGameChoice(frontEnd.session,
                                 {setup::NewGameKind::Campaign, frontEnd.selectedMission + 1}))
    return;
  // Timer3 is the campaign hand-over timer; the window is asked to close half a second later.
  StartHandOver(frontEnd, *frontEnd.controls.briefing, *frontEnd.controls.Timer3);
}

void BriefingSolutionClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  // The program plays the mission's proven run in place of the front end, then comes back here.
  frontEnd.session.solutionPending = frontEnd.selectedMission + 1;
  frontEnd.ui.closeRequested = true;
}

void HideLockNotice(FrontEnd& frontEnd) {
  frontEnd.controls.Timer1->SetEnabled(false);
  frontEnd.controls.command7->visible = false;
}

}  // namespace frontend
