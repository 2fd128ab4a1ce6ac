#pragma once
// The SDL2 backend of the game's windows: the window and renderer, drawing a Ui, fonts, pictures,
// sound and music, input, the real clock and the headless runs. Its header keeps SDL out of the callers.
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/platform.h"
#include "shell/script.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/timers.h"
#include "shell/toolkit/ui.h"

namespace shell::sdl {

struct BackendOptions {
  bool headless = false;  // offscreen video, dummy audio, virtual clock (always an 800 x 600 window)
  bool windowed = false;  // a window instead of full screen on the desktop's own mode
  int scale = 1;          // the window's: 800N x 600N, or 0 for the largest the screen holds
  int musicVolume = 100, effectsVolume = 100;  // percent
  std::string assetsDir;                       // pictures/, sound/, music/
  // Told of every input event the windows receive, just before it is delivered, with the game clock then:
  // a recording of the session. While it is set the real clock runs exactly as a headless replay runs the
  // virtual one: every timer tick runs (none is slept past or skipped), and a stall of the machine
  // stops the game clock instead of losing ticks.
  std::function<void(const InputEvent& event, std::int64_t now)> onInput;
};

class Backend {
 public:
  // Starts SDL, opens the window, renderer, fonts and audio. Returns null with a reason when no window can
  // be opened (after showing the display error to the player when not headless).
  static std::unique_ptr<Backend> Open(const BackendOptions& options, std::string& error);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Sound, music, the pointer and DoEvents for the game's handlers.
  Platform& platform();
  // Told, between two events, whenever Alt+Enter has switched the display (true: now full screen).
  void OnDisplaySwitched(std::function<void(bool fullScreen)> told);
  // The window whose Ui and timers the loop runs and draws. The first one shown has the pointer in the
  // middle until the window system reports it; a window shown after it keeps the pointer its Ui was given.
  void Show(Ui& ui, TimerSet& timers, const shell::Pictures& pictures);

  // Play: runs input and timers on the real clock until the window asks to close.
  void Run();
  // Headless with a script; returns the exit code (0 done, 1 a failed command). When the shown window asks
  // to close, `nextWindow` shows the window that takes its turn (false: the program ends).
  int RunScript(const std::vector<ScriptCommand>& commands,
                std::function<bool(const std::string&, std::string&)> save, std::function<bool()> nextWindow,
                std::ostream& errors);

  // Draws the window as it stands and writes it as an 800 x 600 PNG.
  bool Screenshot(const std::string& path, std::string& error);
  // When the first frame was presented (the clock's epoch before that).
  std::chrono::steady_clock::time_point FirstFrameAt() const;

  struct Impl;

 private:
  explicit Backend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The window system's own name of a key given by name in any case ("escape" gives "Escape"), or an empty
// text when it knows no such key.
std::string KeyName(std::string_view name);

// Decodes one map picture into `into` (left empty when it cannot be read; the first such picture is
// reported). The map pictures are decoded on first use: a front end never decodes any, a game only
// those it shows.
void DecodePicture(const std::string& assetsDir, shell::Sheet sheet, int n, shell::Surface& into);

}  // namespace shell::sdl
