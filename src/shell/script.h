#pragma once
// Scripts for headless runs: one command a line, driving the game window as a player would, on the
// virtual clock. Parsing and running are plain logic so tests can drive a window without a display; the
// backend supplies what needs pixels (the screenshot) and the saved-game writer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace shell {

enum class ScriptOp {
  Wait,
  Move,
  Click,
  Press,
  Release,
  Type,
  Key,
  KeyDown,
  KeyUp,
  Wheel,
  FocusOut,
  FocusIn,
  Save,
  Screenshot,
  DumpUi,
  Quit
};

struct ScriptCommand {
  int line = 0;  // 1-based line in the script file
  ScriptOp op = ScriptOp::Quit;
  std::int64_t ms = 0;                     // wait
  int x = 0, y = 0;                        // move, click, press, release
  MouseButton button = MouseButton::Left;  // click, press, release
  int notches = 0;                         // wheel
  bool shift = false;                      // wheel
  std::string
      text;  // type: the text; key, key-down, key-up: the key name; save, screenshot, dump-ui: the path
};

struct ScriptError {
  int line = 0;
  std::string reason;
};

// A script or a recording of hours of play is a few megabytes; a larger file is not one.
inline constexpr std::size_t kMostScriptBytes = 256u << 20;

// Parses a whole script. Blank lines and lines starting with '#' are skipped. Returns false with the
// first malformed line's number and reason.
bool ParseScript(std::string_view text, std::vector<ScriptCommand>& out, ScriptError& error);

// What a running script acts on: the open window. The callbacks return false with a reason when they
// fail; a missing callback fails with "not available".
struct ScriptTarget {
  Ui* ui;
  TimerSet* timers;
  std::function<bool(const std::string& path, std::string& error)> screenshot;
  std::function<bool(const std::string& path, std::string& error)> save;
  std::function<bool(const std::string& key)> knownKey;  // null: every name is accepted
  // Called when the open window has asked to close: opens the window that takes its turn and points
  // `ui` and `timers` at it, with the clock where the old one stopped. False when the program ends
  // instead (and when no callback is given).
  std::function<bool(ScriptTarget& target)> nextWindow;
  // Told of every input event just before it is delivered, with the game clock then: a recording.
  std::function<void(const InputEvent& event, std::int64_t now)> onInput;
  // Looks at the window after every command and every kLookEveryMs of a wait (the text audit draws it
  // then); none: a headless run draws only for a screenshot.
  std::function<void()> look;
};

inline constexpr std::int64_t kLookEveryMs = 250;

// Plays one command of the player's input (move, click, press, release, type, key, key-down, key-up,
// wheel, focus) by handing its events to `send`, as a script run does: a click's release and a key's
// release only while `ui` is still open. False for a command that is no input (wait, save, screenshot,
// dump-ui, quit), which sends nothing.
bool PlayInput(const ScriptCommand& command, const Ui& ui,
               const std::function<void(const InputEvent&)>& send);

// Runs the commands in order. Returns 0 when the script ends (or reaches quit) and 1 after printing
// "script:LINE: reason" to `errors` for the first failed command. A wait goes on in the next window when
// the open one closes during it; commands after the program ended fail: nothing is left to act on.
int RunScript(const std::vector<ScriptCommand>& commands, ScriptTarget& target, std::ostream& errors);

// The script line that plays one input event back ("press 400 300 middle", "key-down Left", "wheel -1
// shift", ...): what a recording writes. Control characters of typed text are left out, as typing drops
// them; text with nothing left gives an empty line, to be left out.
std::string ScriptLine(const InputEvent& event);

// Advances the shared clock of the timers by `ms`, running every tick that falls due in time order; stops
// early when a handler asks the window to close.
void AdvanceClock(Ui& ui, TimerSet& timers, std::int64_t ms);

// The widget table of dump-ui: one line per widget, tab-separated: name, shown (1/0, counting its
// panels), x, y, w, h in window pixels, caption (tab, newline, carriage return and backslash escaped),
// text colour as #rrggbb. Each entry of a list follows its list's line as NAME[i] with the entry's text:
// a file list's entries with their rows (shown while the row is in view), a drop-down's with the
// drop-down's own place (shown for the selected one; a click there moves to the next). A shown message box
// adds a last line named "(message box)".
std::string DumpUi(const Ui& ui);
// Escapes a caption for one field of dump-ui.
std::string EscapeField(std::string_view text);

}  // namespace shell
