#pragma once
// The message bar `haber`: short notices shown for 15 ticks of Timer4 (250 ms), and "PAUSED" for as long
// as the game is paused; and the information box `bilgi` for the longer texts (unlocks, theft,
// earthquake, goals), which stays until its OK is clicked.
#include <string>
#include <string_view>

#include "context/game.h"

namespace render {

// Puts `text` on the message bar and starts its tick. A notice posted while another is shown replaces
// the text at once but keeps the running count, so it goes when the first one would have gone.
void PostNotice(context::Game& game, const std::string& text);

// Shows "PAUSED" on the bar at once, in place of any notice, to stay without a count.
void ShowPausedNotice(context::Game& game);
// Takes "PAUSED" off the bar; a notice posted during the pause runs on to the end of its count.
void HidePausedNotice(context::Game& game);

// Places the information box at (200, 200) with `text` in `bilgilabel` and shows it. A mission's box
// (`mission`: its goals or a hint) is taller, for the goal's figures, and offers HINT beside OK.
void ShowInformation(context::Game& game, const std::string& text, bool mission = false);

// Timer4: shows the bar on the first tick and, on the 15th, hides it again, or shows "PAUSED" again
// while the game is paused.
void MessageTick(context::Game& game);

}  // namespace render
