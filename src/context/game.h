#pragma once
// Everything a game window's handlers act on: the rules' world (context/world.h) and the window's own
// part, its widgets and timers, the map surface `picScroll`, the pictures, the platform services, the
// window's named controls and its options panel, the arrow keys held and the local time. The window's
// procedures take a Game&; the rules take its World.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "context/controls.h"
#include "context/options_controls.h"
#include "context/world.h"
#include "shell/platform.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/surface.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace context {

// The arrow keys the player holds down: each scrolls the map on every pointer tick until it is released.
struct HeldArrows {
  bool left = false, right = false, up = false, down = false;
};

// The tool place the pointer is on, as the tool tip follows it: the tool (0: none) and whether its label
// is hidden there (still locked), where the pointer was at the last pointer tick, and whether a press sent
// the tip away until the pointer leaves the place.
struct ToolTipHover {
  int tool = 0;
  bool locked = false;
  int x = -1, y = -1;
  bool dismissed = false;
};

// The local date and time from the machine's clock.
inline std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

struct Game : World {
  Game(core::Session& session, shell::Ui& ui, shell::TimerSet& timers, shell::Pictures& pictures,
       shell::Platform& platform, core::Random& random)
      : World(session, random), ui(ui), timers(timers), pictures(pictures), platform(platform) {}

  shell::Ui& ui;
  shell::TimerSet& timers;
  shell::Pictures& pictures;  // left-out pictures are decoded into it on first use
  shell::Platform& platform;
  shell::Surface picScroll{};  // the map surface
  Controls controls{};         // the window's named widgets and timers
  HeldArrows arrowsHeld{};
  ToolTipHover toolTip{};
  OptionsPanel optionsPanel{};    // the player's options, over the map
  std::string solutionsFolder{};  // the proven winning runs (setup/solutions.h)
  int hintGrade = 0;              // the last hint shown: 0 none, 1 .. 3
  // The town as the player last saved or loaded it in this window (setup::TownPrint; 0: neither), so that
  // QUIT GAME keeps no copy of a game that has not changed since.
  std::size_t keptTown = 0;
  // The load list's last click on an entry: which entry, and when (the window's clock), for a double click.
  struct ListClick {
    int row = -1;
    std::int64_t at = 0;
  } lastLoadClick{};
  std::function<std::tm()> localTime = LocalTimeNow;  // names screenshots; tests set a time of their own
};

}  // namespace context
