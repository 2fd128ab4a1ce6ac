/*
 * Plays a replay's commands as the game clock reaches them, stopping at each positive wait, which
 * sets when the rest falls due.
 */
#include "shell/replay.h"

namespace shell {

bool ReplayEnded(const Replay& replay) {
  return replay.next >= replay.commands.size();
}

void PlayDueCommands(Replay& replay, Ui& ui, std::int64_t now) {
  replay.due = now;
  while (!ReplayEnded(replay) && !ui.closeRequested) {
    const ScriptCommand& c = replay.commands[replay.next++];
    if (c.op == ScriptOp::Quit) {
      replay.next = replay.commands.size();
    } else if (c.op == ScriptOp::Wait && c.ms > 0) {
      replay.due = now + c.ms;
      return;
    } else {
      // A zero wait also lands here; PlayInput sends nothing for it, so play goes on at once.
      PlayInput(c, ui, [&ui](const InputEvent& e) { DeliverToWindow(ui, e); });
    }
  }
}

}  // namespace shell
