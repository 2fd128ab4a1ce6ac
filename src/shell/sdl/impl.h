#pragma once
// Inside the SDL backend: the records its files share. Only files of this folder include this header.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "shell/sdl/backend.h"
#include "shell/toolkit/pictures.h"
#include "shell/toolkit/ui.h"

namespace shell::sdl {

inline constexpr int kWindowW = 800, kWindowH = 600;

// Reports a problem with the machine or the assets once per key, so a missing file does not flood stderr.
void ReportOnce(const std::string& key, const std::string& message);

// The file at `path` for SDL's decoders (which close it), or null with the reason as SDL's error (which
// the decoders' own GetError calls read too): only a regular file is opened, so a pipe or a device put
// in the place of an asset never blocks the game.
SDL_RWops* OpenAssetFile(const std::string& path);

// --- fonts and text ---
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint64_t lastUse = 0;
};

struct Text {
  SDL_Renderer* renderer = nullptr;
  std::string panelBold, panelRegular, serifBold, serifRegular;  // font files
  std::map<std::string, TTF_Font*> fonts;                        // by face/size/weight
  std::unordered_map<std::string, TextTexture> cache;            // by font, colour and text
  std::uint64_t frame = 0;
};

// Finds the font files through fontconfig.
void FindFonts(Text& text);
// The font for a widget's face ("" = the panels' rounded face, "serif"), size in points and weight;
// null when no font file was found.
TTF_Font* GetFont(Text& text, const std::string& face, float points, bool bold);
// Width in pixels of a line of text.
int MeasureText(TTF_Font* font, const std::string& line);
// The texture of one line of text, rendered once and kept while it is used; null for an empty line.
const TextTexture* GetTextTexture(Text& text, TTF_Font* font, const std::string& line, SDL_Color colour);
// Forgets texts not drawn for a while, so changing captions do not pile up textures.
void TrimTextCache(Text& text);
void FreeText(Text& text);

// --- sound and music ---
struct Audio {
  bool allowed = false;  // a real run: sound may open at the first effect or tune
  bool tried = false;    // opening was attempted (once: a missing device is not looked for again)
  bool open = false;
  bool decoder = false;  // the music's Ogg Vorbis decoder, loaded with the first tune
  std::string soundDir, musicDir;
  std::map<std::string, Mix_Chunk*> effects;  // loaded once; null when the file is missing
  Mix_Music* music = nullptr;                 // the tune opened under the alias
  std::string musicFile;
  int musicVolume = 100, effectsVolume = 100;  // the player's, in percent
};

// Lets sound open when it is first asked for (never in a headless run); without a device the game runs
// silent. The device, the mixer and the MIDI player cost memory and threads, so an idle front end that
// has played nothing holds none of them.
void AllowAudio(Audio& audio, bool headless);
void PlayEffectFile(Audio& audio, const std::string& file);
void RunMusicCommand(Audio& audio, const std::string& command);
// The player's volumes in percent: at once when sound is open, else when it opens.
void SetVolumes(Audio& audio, int musicPercent, int effectsPercent);
void CloseAudio(Audio& audio);

// --- pictures ---
// Decodes a PNG into a surface of the window's pixel format; null when missing or unreadable.
SDL_Surface* LoadPngSurface(const std::string& path);

// --- the backend itself ---
struct SdlPlatform : Platform {
  Backend::Impl* impl = nullptr;
  void PlayEffect(const std::string& file) override;
  void MusicCommand(const std::string& command) override;
  bool QueryPointer(int& x, int& y) override;
  void DoEvents() override;
  bool Screenshot(const std::string& path, std::string& error) override;
  void SetVolumes(int musicPercent, int effectsPercent) override;
  void SetDisplay(bool fullScreen, int scale) override;
  int LargestScale() override;
  void SetReplayPace(int percent) override;
};

struct Backend::Impl {
  BackendOptions options;
  std::function<void(bool fullScreen)> onDisplaySwitched;
  std::chrono::steady_clock::time_point firstFrame{};

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* mapTexture = nullptr;      // the visible part of the map surface, in window pixels
  SDL_Texture* captureTexture = nullptr;  // screenshots are drawn here
  const shell::Surface* uploadedSurface = nullptr;
  int uploadedLeft = 0, uploadedTop = 0;
  bool mapStale = true;  // the whole visible map must be uploaded again
  std::map<std::string, SDL_Texture*> pictureTextures;

  Text text;
  Audio audio;
  SdlPlatform platform;

  Ui* ui = nullptr;
  TimerSet* timers = nullptr;
  // Where every drawn text is written with whether it fits its box, for the translations' check; set by
  // the environment variable VARNHOLT_TEXT_AUDIT (a file's path), none otherwise.
  std::FILE* textAudit = nullptr;
  const shell::Pictures* pictures = nullptr;

  std::int64_t clockBase = 0;  // real milliseconds at timers' time 0
  // A replay's pace in percent of real time (0: held), or kPlayerPace; with one, the game clock was
  // `paceGameAt` at real millisecond `paceRealAt`.
  int pace = kPlayerPace;
  std::int64_t paceRealAt = 0, paceGameAt = 0;
  std::uint64_t presentedSignature = 0;
  bool mustPresent = true;
  bool fullScreen = false;  // desktop full screen, or a window
  int scale = 1;            // the window's, when it is one: 800N x 600N, or 0 for the largest that fits

  ~Impl();
  // The game clock now: the real clock, or a replay's paced one.
  std::int64_t RealNow() const;
  // Sets the game clock to `gameNow` at this real moment, keeping its pace.
  void SetClock(std::int64_t gameNow);
  // Real milliseconds until the game clock reaches `gameTime` (-1: never, the replay is held).
  std::int64_t RealMsUntil(std::int64_t gameTime) const;
  // Draws the whole window into the current render target.
  void DrawFrame();
  // Draws and presents when what the window shows changed since the last present.
  void PresentIfChanged();
  // Draws the window as it stands and writes it as an 800 x 600 PNG.
  bool Screenshot(const std::string& path, std::string& error);
  // Turns one event of the window system into the window's input, or into news the backend acts on
  // itself (Alt+Enter, a window to draw again, a lost renderer).
  void Dispatch(const SDL_Event& event);
  // Hands one input event to the window, through the recording when there is one: the one way input
  // reaches a window in play. A window that has asked to close gets nothing more.
  void Deliver(const InputEvent& event);
  // Whether the session is being recorded or a replay plays: the real clock then runs as a headless
  // run's virtual one, every tick run.
  bool Exact() const { return static_cast<bool>(options.onInput) || pace != kPlayerPace; }
  // Desktop full screen or a window of the given scale, at any time; the layout stays 800 x 600. False
  // (after saying why once) when the window system refuses.
  bool ApplyDisplay(bool fullScreen, int scale);
  // Alt+Enter: desktop full screen becomes a window and back; the choice is told to onDisplaySwitched.
  void SwitchDisplayMode();
  // Reads where the pointer now lies in the layout, after the window changed size under it: a move.
  void FindPointer();
  // Runs pending input events and due timers in time order, on the real clock; `pump` first reads the
  // window system's new events into the queue. Returns whether an event or a timer ran.
  bool RunPending(bool pump);
};

}  // namespace shell::sdl
