#pragma once
// A script or a recording played into the running windows at the moments it gives: a replay. Its input
// reaches the window as a headless run of the same script delivers it, between the same timer ticks,
// while the player watches. Only input is played: the files a script writes (save, screenshot, dump-ui)
// are left out, and quit ends the replay.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/script.h"
#include "shell/toolkit/ui.h"

namespace shell {

struct Replay {
  std::vector<ScriptCommand> commands;
  std::size_t next = 0;  // the next command to play
  std::int64_t due = 0;  // when it falls due on the game clock
};

// Whether every command has been played (or quit reached).
bool ReplayEnded(const Replay& replay);

// Plays the commands due at game clock `now` into `ui`: input up to the next wait, which sets when the
// rest falls due. When the input closes the window, the rest is due at once, in the window that takes
// its turn.
void PlayDueCommands(Replay& replay, Ui& ui, std::int64_t now);

}  // namespace shell
