#pragma once
// The message bar `haber`: short notices shown for 15 ticks of Timer4 (250 ms); and the information box
// `bilgi` for the longer texts (unlocks, theft, earthquake, goals), which stays until its OK is clicked.
#include <string>

#include "context/game.h"

namespace render {

// Puts `text` on the message bar and starts its tick. A notice posted while another is shown replaces
// the text at once but keeps the running count, so it goes when the first one would have gone.
void PostNotice(context::Game& game, const std::string& text);

// Places the information box at (200, 200) with `text` in `bilgilabel` and shows it.
void ShowInformation(context::Game& game, const std::string& text);

// Timer4: shows the bar on the first tick and hides it again on the 15th.
void MessageTick(context::Game& game);

}  // namespace render
