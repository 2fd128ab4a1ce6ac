#pragma once
// The summary after a mission's or a puzzle's result: once the front end is back, a bar along the foot
// of the window says how the mission ended, in figures, and offers RETRY, CONTINUE (after a win) and
// MAIN MENU. It covers none of the pages' controls, so every page works as it does without it.
#include "frontend/front_end.h"

namespace frontend {

// Shows the bar for the session's last outcome, if it has one, and takes it out of the session: each
// outcome is told once.
void ShowMissionSummary(FrontEnd& frontEnd);

// RETRY: the mission again, as choosing it in its list does (a campaign mission's briefing, a puzzle's
// start).
void SummaryRetryClicked(FrontEnd& frontEnd);
// CONTINUE, after a win: the next briefing of the campaign (or the campaign's end), or the puzzle list.
void SummaryContinueClicked(FrontEnd& frontEnd);
// MAIN MENU.
void SummaryMainMenuClicked(FrontEnd& frontEnd);

// Takes the bar away, leaving the page beneath as it is; and the quit note with it.
void CloseMissionSummary(FrontEnd& frontEnd);

// After QUIT GAME: a note in the same place saying which autosave file keeps the game, or why none could,
// taken out of the session (told once).
void ShowQuitNote(FrontEnd& frontEnd);

}  // namespace frontend
