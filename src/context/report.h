#pragma once
// What the rules did that the player must see or hear. The rules (construction, simulation, missions) act
// on the game state and append what happened here, in the order it happened; the window layer shows it
// once the handler that ran them is done (render::ShowReport), in that same order.
#include <string>
#include <vector>

namespace context {

struct Game;

enum class EventKind {
  notice,       // `text` on the message bar
  information,  // `text` in the information box, which stays until its OK
  pausedShown,  // "PAUSED" on the message bar while the game is paused
  pausedHidden,
};

struct Event {
  EventKind kind;
  std::string text{};
};

using Report = std::vector<Event>;

// A short notice on the message bar.
void ReportNotice(Game& game, std::string text);
// A longer text in the information box.
void ReportInformation(Game& game, std::string text);
// "PAUSED" shown on the bar, or taken off it.
void ReportPaused(Game& game, bool shown);

}  // namespace context
