#pragma once
// The campaign list with its mission details and lock rule, and the briefing of a mission.
#include "frontend/front_end.h"

namespace frontend {

inline constexpr int kCampaignFinished = 10;  // `selectedMission` of the finished campaign

// A mission opens once the one before it has been won; the first is always open.
bool MissionOpen(const core::Session& session, int mission);
// "CAMPAIGN": the list, with the status line of the first mission and a padlock beside each mission not
// open yet.
void ShowCampaignList(FrontEnd& frontEnd);
// The pointer came onto mission label N (1..10): its border and its four detail lines.
void PointMission(FrontEnd& frontEnd, int mission);
// The pointer came onto the list's background or the panel: no border, empty detail lines.
void ClearMissionDetails(FrontEnd& frontEnd);
// A click on mission label N (1..10): its briefing, or the locked-mission notice.
void MissionClicked(FrontEnd& frontEnd, int mission);
// "Cancel" of the list.
void CampaignCancelClicked(FrontEnd& frontEnd);

enum class StoryVersion { fromList, afterWin };
// Fills the briefing of `selectedMission` (the finale when it is 10) and shows it centred.
void ShowBriefing(FrontEnd& frontEnd, StoryVersion version);
// "Cancel" and "Play" of the briefing.
void BriefingCancelClicked(FrontEnd& frontEnd);
void BriefingPlayClicked(FrontEnd& frontEnd);
// "SHOW SOLUTION" on the briefing: the front end closes, and the mission's proven winning run plays.
void BriefingSolutionClicked(FrontEnd& frontEnd);

// Timer1: the locked-mission notice goes again.
void HideLockNotice(FrontEnd& frontEnd);

}  // namespace frontend
