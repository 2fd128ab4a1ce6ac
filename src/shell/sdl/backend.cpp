// The window, the renderer and the event loop. The loop runs input events and due timers one at a time in
// time order, sleeps in SDL_WaitEventTimeout until the next of them, and presents a frame only when what
// the window shows has changed: an idle window costs next to nothing.
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>

#include "shell/sdl/impl.h"
#include "shell/sdl/layout_mapping.h"
#include "shell/toolkit/frame_signature.h"

namespace shell::sdl {

namespace {

constexpr const char* kDisplayError =
    "Varnholt can not change resolution,be sure your system supports 800x600x16 resolution,if it does,change "
    "resolution manually before launching Varnholt ";

// Pictures are decoded on a second thread at start-up, so reports may come from two threads.
std::mutex reportMutex;
std::set<std::string> reported;

// Longer than this behind its timers, the real clock of a recorded session has stalled.
constexpr std::int64_t kLongestStallMs = 1000;

int Clamp(int v, int lo, int hi) {
  return std::max(lo, std::min(hi, v));
}

// A screen that cannot tell its usable area holds every size the options offer.
constexpr int kMostScale = 4;

// The largest N whose window of 800N x 600N the usable area of display `display` holds (at least 1).
int LargestScaleOn(int display) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return kMostScale;
  return std::max(1, std::min(usable.w / kWindowW, usable.h / kWindowH));
}

// The size of a window of `scale` on display `display`: 800N x 600N, where N = 0 stands for the largest
// N whose window the display's usable area holds; a larger N than that gets that one.
void WindowSize(int display, int scale, int& width, int& height) {
  const int largest = LargestScaleOn(display);
  if (scale <= 0 || scale > largest) scale = largest;
  width = kWindowW * scale;
  height = kWindowH * scale;
}

// Whether a GPU render node exists; without one, "accelerated" OpenGL would be a software rasteriser that
// costs more memory and start-up time than SDL's own software renderer.
bool HasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// Whether an OpenGL renderer runs on a software rasteriser (llvmpipe, softpipe, swrast).
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  std::string n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("Software") != std::string::npos || n.find("swrast") != std::string::npos;
}

}  // namespace

void ReportOnce(const std::string& key, const std::string& message) {
  std::lock_guard<std::mutex> lock(reportMutex);
  if (reported.insert(key).second) std::fprintf(stderr, "varnholt: %s\n", message.c_str());
}

// ---------------------------------------------------------------------------------------------------
// Platform services

void SdlPlatform::PlayEffect(const std::string& file) {
  PlayEffectFile(impl->audio, file);
}
void SdlPlatform::MusicCommand(const std::string& command) {
  RunMusicCommand(impl->audio, command);
}
bool SdlPlatform::QueryPointer(int& x, int& y) {
  if (impl->ui == nullptr) return false;
  x = impl->ui->pointerX;
  y = impl->ui->pointerY;
  return true;
}
bool SdlPlatform::Screenshot(const std::string& path, std::string& error) {
  return impl->Screenshot(path, error);
}
void SdlPlatform::SetVolumes(int musicPercent, int effectsPercent) {
  shell::sdl::SetVolumes(impl->audio, musicPercent, effectsPercent);
}
void SdlPlatform::SetDisplay(bool fullScreen, int scale) {
  // The window's new size reaches the loop as a window event, which finds the pointer in it again.
  impl->ApplyDisplay(fullScreen, scale);
}
void SdlPlatform::SetReplayPace(int percent) {
  // The clock goes on from where the game has got to, at the new pace.
  if (impl->options.headless || percent == impl->pace) return;
  const std::int64_t now = impl->timers != nullptr ? impl->timers->now : impl->RealNow();
  impl->pace = percent;
  impl->SetClock(now);
}
int SdlPlatform::LargestScale() {
  if (impl->options.headless) return kMostScale;
  return LargestScaleOn(impl->window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(impl->window)) : 0);
}
void SdlPlatform::DoEvents() {
  // On the virtual clock nothing is pending between two script commands. In play the window system's
  // events are read so the window keeps answering, but they wait in the queue until the handler is done:
  // input delivered in the middle of a handler could not be replayed from a recording.
  if (impl->options.headless) return;
  SDL_PumpEvents();
}

std::string KeyName(std::string_view name) {
  const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
  return key == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(key));
}

// ---------------------------------------------------------------------------------------------------
// Opening and closing

Backend::Backend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  impl_->platform.impl = impl_.get();
}
Backend::~Backend() = default;

Backend::Impl::~Impl() {
  if (textAudit != nullptr) std::fclose(textAudit);
  CloseAudio(audio);
  FreeText(text);
  for (auto& [name, tex] : pictureTextures)
    if (tex != nullptr) SDL_DestroyTexture(tex);
  if (mapTexture != nullptr) SDL_DestroyTexture(mapTexture);
  if (captureTexture != nullptr) SDL_DestroyTexture(captureTexture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

std::unique_ptr<Backend> Backend::Open(const BackendOptions& options, std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->audio.soundDir = options.assetsDir + "/sound";
  impl->audio.musicDir = options.assetsDir + "/music";
  if (const char* audit = SDL_getenv("VARNHOLT_TEXT_AUDIT"); audit != nullptr && *audit != '\0')
    impl->textAudit = std::fopen(audit, "a");

  if (options.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // A city left to grow on its own may let the screen saver start.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const bool windowed = options.windowed || options.headless;
  impl->fullScreen = !windowed;
  impl->scale = options.headless ? 1 : options.scale;
  SetVolumes(impl->audio, options.musicVolume, options.effectsVolume);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, windowed ? "nearest" : "linear");

  // Sound starts after the first frame (see Run): looking for a sound device can take longer than
  // everything else together.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the display: ") + SDL_GetError();
    if (!options.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", kDisplayError, nullptr);
    return nullptr;
  }

  int width = 0, height = 0;
  WindowSize(0, impl->scale, width, height);
  Uint32 flags = 0;
  SDL_DisplayMode desktop;
  if (!windowed) {
    // Full screen on the desktop's own mode; the window is made that size from the start, so it covers
    // the screen even where no window manager carries out the full-screen request.
    flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      width = desktop.w;
      height = desktop.h;
    }
  }
  impl->window =
      SDL_CreateWindow("Varnholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (impl->window != nullptr) {
    // An accelerated renderer when the machine has a graphics device; the software renderer everywhere
    // else (and when the accelerated one turns out to be drawn by the processor anyway).
    if (!options.headless && HasGraphicsDevice()) {
      impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
      if (impl->renderer != nullptr && DrawsInSoftware(impl->renderer)) {
        SDL_DestroyRenderer(impl->renderer);
        impl->renderer = nullptr;
      }
    }
    if (impl->renderer == nullptr) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (impl->window == nullptr || impl->renderer == nullptr) {
    error = std::string("cannot open the game window: ") + SDL_GetError();
    if (!options.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", kDisplayError, nullptr);
    return nullptr;
  }
  // The game lays out 800 x 600; a larger window or screen scales it, with black bars where the shapes
  // differ.
  SDL_RenderSetLogicalSize(impl->renderer, kWindowW, kWindowH);
  impl->mapTexture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                       kWindowW, kWindowH);
  if (impl->mapTexture == nullptr)
    ReportOnce("map-texture", std::string("no map texture: ") + SDL_GetError());

  if (TTF_Init() != 0) ReportOnce("ttf", std::string("cannot start SDL_ttf: ") + TTF_GetError());
  impl->text.renderer = impl->renderer;
  FindFonts(impl->text);
  SDL_StartTextInput();
  return std::unique_ptr<Backend>(new Backend(std::move(impl)));
}

Platform& Backend::platform() {
  return impl_->platform;
}

void Backend::OnDisplaySwitched(std::function<void(bool fullScreen)> told) {
  impl_->onDisplaySwitched = std::move(told);
}

void Backend::Show(Ui& ui, TimerSet& timers, const shell::Pictures& pictures) {
  const bool first = impl_->ui == nullptr;
  impl_->ui = &ui;
  impl_->timers = &timers;
  impl_->pictures = &pictures;
  impl_->mapStale = true;
  impl_->mustPresent = true;
  // Until the window system first reports the pointer (it does as the window appears under it) it lies
  // in the middle, where it scrolls nothing. A later window keeps the pointer the last one was given:
  // the system's own reading could be ahead of moves still waiting in the queue, and the pointer the
  // game sees must be the one delivered, so a recording knows it.
  if (first) {
    ui.pointerX = kWindowW / 2;
    ui.pointerY = kWindowH / 2;
  }
}

std::chrono::steady_clock::time_point Backend::FirstFrameAt() const {
  return impl_->firstFrame;
}

// ---------------------------------------------------------------------------------------------------
// Frames

void Backend::Impl::PresentIfChanged() {
  if (ui == nullptr) return;
  std::uint64_t signature = FrameSignature(*ui);
  if (!mustPresent && signature == presentedSignature) return;
  DrawFrame();
  SDL_RenderPresent(renderer);
  presentedSignature = signature;
  mustPresent = false;
  if (firstFrame == std::chrono::steady_clock::time_point{}) firstFrame = std::chrono::steady_clock::now();
}

bool Backend::Screenshot(const std::string& path, std::string& error) {
  return impl_->Screenshot(path, error);
}

bool Backend::Impl::Screenshot(const std::string& path, std::string& error) {
  Impl& m = *this;
  // The window as presented: bring the screen up to date, then draw the same frame into an 800 x 600
  // picture, whatever the window's own size.
  m.PresentIfChanged();
  if (m.captureTexture == nullptr)
    m.captureTexture =
        SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kWindowW, kWindowH);
  if (m.captureTexture == nullptr || SDL_SetRenderTarget(m.renderer, m.captureTexture) != 0) {
    error = std::string("cannot draw the screenshot: ") + SDL_GetError();
    return false;
  }
  m.DrawFrame();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 24, SDL_PIXELFORMAT_RGB24);
  bool ok = shot != nullptr &&
            SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
  SDL_SetRenderTarget(m.renderer, nullptr);
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    ok = false;
  } else if (!ok) {
    error = std::string("cannot read the window's pixels: ") + SDL_GetError();
  }
  if (shot != nullptr) SDL_FreeSurface(shot);
  // The picture and the screen show the same frame; the map texture was brought up to date on the way.
  return ok;
}

// ---------------------------------------------------------------------------------------------------
// Input and the real clock

std::int64_t Backend::Impl::RealNow() const {
  const auto ticks = static_cast<std::int64_t>(SDL_GetTicks64());
  if (pace == kPlayerPace) return ticks - clockBase;
  return paceGameAt + (ticks - paceRealAt) * pace / 100;
}

void Backend::Impl::SetClock(std::int64_t gameNow) {
  const auto ticks = static_cast<std::int64_t>(SDL_GetTicks64());
  clockBase = ticks - gameNow;
  paceRealAt = ticks;
  paceGameAt = gameNow;
}

std::int64_t Backend::Impl::RealMsUntil(std::int64_t gameTime) const {
  const std::int64_t ahead = gameTime - RealNow();
  if (ahead <= 0) return 0;
  if (pace == kPlayerPace) return ahead;
  if (pace == 0) return -1;
  return (ahead * 100 + pace - 1) / pace;
}

namespace {

// The player's own input (not the window system's news): what timers waiting for input hear of.
bool IsInput(Uint32 type) {
  switch (type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_TEXTINPUT:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return true;
    default:
      return false;
  }
}

void DispatchMotion(Backend::Impl& m, const SDL_MouseMotionEvent& e) {
  // Positions arrive in the 800 x 600 layout; over the black bars they count as the nearest edge.
  m.Deliver(PointerEvent(InputKind::Move, Clamp(e.x, 0, kWindowW - 1), Clamp(e.y, 0, kWindowH - 1)));
}

void DispatchButton(Backend::Impl& m, const SDL_MouseButtonEvent& e) {
  const bool inside = e.x >= 0 && e.x < kWindowW && e.y >= 0 && e.y < kWindowH;
  const MouseButton button = e.button == SDL_BUTTON_LEFT     ? MouseButton::Left
                             : e.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                             : MouseButton::Right;
  // A press over the black bars goes nowhere; a release anywhere ends what its press began.
  if (e.type == SDL_MOUSEBUTTONDOWN && inside)
    m.Deliver(PointerEvent(InputKind::ButtonDown, e.x, e.y, button));
  if (e.type == SDL_MOUSEBUTTONUP)
    m.Deliver(
        PointerEvent(InputKind::ButtonUp, Clamp(e.x, 0, kWindowW - 1), Clamp(e.y, 0, kWindowH - 1), button));
}

void DispatchWheel(Backend::Impl& m, const SDL_MouseWheelEvent& e) {
  const int flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
  auto notches = [](int n) { return Clamp(n, -kMostWheelNotches, kMostWheelNotches); };
  if (e.y != 0) m.Deliver(WheelEvent(notches(flip * e.y), shift));
  // A wheel tilted to the right moves the map as Shift with the wheel turned towards the player does.
  if (e.x != 0) m.Deliver(WheelEvent(notches(-flip * e.x), true));
}

void DispatchKey(Backend::Impl& m, const SDL_KeyboardEvent& e) {
  if ((e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER) && (e.keysym.mod & KMOD_ALT) != 0) {
    // Not the game's key: a text box or the message box must not take it as Return. Held down, it
    // switches once.
    if (e.type == SDL_KEYDOWN && e.repeat == 0) m.SwitchDisplayMode();
    return;
  }
  const std::string name = SDL_GetKeyName(e.keysym.sym);
  // A key without a name that leads back to a key is none the game knows, nor one a script (or a
  // recording's replay) could name.
  if (SDL_GetKeyFromName(name.c_str()) == SDLK_UNKNOWN) return;
  // A key held down counts once (the window knows how long it is held), but Backspace held in a text
  // box goes on rubbing out.
  if (e.type == SDL_KEYDOWN && e.repeat != 0 && name != "Backspace") return;
  m.Deliver(KeyEvent(e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, name));
}

void DispatchWindowEvent(Backend::Impl& m, const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_EXPOSED || e.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
      e.event == SDL_WINDOWEVENT_RESTORED)
    m.mustPresent = true;
  // The layout was scaled anew under a pointer that did not move.
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) m.FindPointer();
  // Only a change of focus is news to the window (a minimised window has lost it).
  if ((e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_MINIMIZED) && m.ui->focused)
    m.Deliver(FocusEvent(false));
  if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED && !m.ui->focused) m.Deliver(FocusEvent(true));
  if (e.event == SDL_WINDOWEVENT_LEAVE) {
    // A pointer that left a window (possible only when not full screen) stays where it was last seen,
    // pulled in from the edges so the map does not scroll on by itself while the player is elsewhere.
    constexpr int kEdgeMargin = 12;
    const int x = Clamp(m.ui->pointerX, kEdgeMargin, kWindowW - 1 - kEdgeMargin);
    const int y = Clamp(m.ui->pointerY, kEdgeMargin, kWindowH - 1 - kEdgeMargin);
    if (x != m.ui->pointerX || y != m.ui->pointerY) m.Deliver(PointerEvent(InputKind::Move, x, y));
  }
}

}  // namespace

void Backend::Impl::Dispatch(const SDL_Event& e) {
  if (IsInput(e.type)) InputArrived(*timers);
  switch (e.type) {
    case SDL_QUIT:
      ui->closeRequested = true;
      ui->quitRequested = true;
      break;
    case SDL_MOUSEMOTION:
      DispatchMotion(*this, e.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      DispatchButton(*this, e.button);
      break;
    case SDL_MOUSEWHEEL:
      DispatchWheel(*this, e.wheel);
      break;
    case SDL_TEXTINPUT:
      Deliver(TextEvent(e.text.text));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      DispatchKey(*this, e.key);
      break;
    case SDL_WINDOWEVENT:
      DispatchWindowEvent(*this, e.window);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      mapStale = true;
      mustPresent = true;
      break;
    default:
      break;
  }
}

void Backend::Impl::SwitchDisplayMode() {
  if (!ApplyDisplay(!fullScreen, scale)) return;
  FindPointer();
  if (onDisplaySwitched) onDisplaySwitched(fullScreen);
}

bool Backend::Impl::ApplyDisplay(bool full, int newScale) {
  if (options.headless || window == nullptr) return false;
  if (full && !fullScreen) {
    // As at start-up: the window takes the screen's size first, so it covers the screen even where no
    // window manager carries out the full-screen request.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0 && desktop.w > 0 &&
        desktop.h > 0) {
      SDL_SetWindowPosition(window, 0, 0);
      SDL_SetWindowSize(window, desktop.w, desktop.h);
    }
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      ReportOnce("full-screen", std::string("cannot go full screen: ") + SDL_GetError());
      return false;
    }
  } else if (!full && (fullScreen || newScale != scale)) {
    if (fullScreen && SDL_SetWindowFullscreen(window, 0) != 0) {
      ReportOnce("window-mode", std::string("cannot leave full screen: ") + SDL_GetError());
      return false;
    }
    // A window made full screen from the start has the screen's size; the window the player asks for is
    // the layout's own size, or the chosen multiple of it.
    int width = 0, height = 0;
    WindowSize(SDL_GetWindowDisplayIndex(window), newScale, width, height);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  const bool same = full == fullScreen && (full || newScale == scale);
  scale = newScale;
  // A scale chosen while full screen waits for the window.
  if (same) return true;
  fullScreen = full;
  // Scaled up on a screen the layout looks best smoothed; in a window it is drawn pixel for pixel.
  const SDL_ScaleMode mode = fullScreen ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, fullScreen ? "linear" : "nearest");
  if (mapTexture != nullptr) SDL_SetTextureScaleMode(mapTexture, mode);
  for (auto& [name, tex] : pictureTextures)
    if (tex != nullptr) SDL_SetTextureScaleMode(tex, mode);
  for (auto& [key, t] : text.cache)
    if (t.texture != nullptr) SDL_SetTextureScaleMode(t.texture, mode);
  // Some renderers lose their textures' contents with the window's size; upload the whole map again.
  mapStale = true;
  mustPresent = true;
  return true;
}

void Backend::Impl::FindPointer() {
  if (options.headless || ui == nullptr || window == nullptr) return;
  int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  SDL_GetWindowPosition(window, &wx, &wy);
  SDL_GetWindowSize(window, &ww, &wh);
  const int px = gx - wx, py = gy - wy;
  // A pointer outside a window keeps the place it was last seen at.
  if (px < 0 || py < 0 || px >= ww || py >= wh) return;
  const LayoutPoint at = LayoutFromWindow(ww, wh, px, py, kWindowW, kWindowH);
  if (at.x != ui->pointerX || at.y != ui->pointerY) Deliver(PointerEvent(InputKind::Move, at.x, at.y));
}

void Backend::Impl::Deliver(const InputEvent& event) {
  if (ui->closeRequested) return;
  if (options.onInput) options.onInput(event, timers->now);
  shell::Deliver(*ui, event);
}

bool Backend::Impl::RunPending(bool pump) {
  std::int64_t now = RealNow();
  if (Exact()) {
    // A replay could not know which ticks a stall skipped: the game clock stands still through it
    // instead, and goes on from the tick that fell due first.
    const std::int64_t due = NextDueTime(*timers);
    if (due >= 0 && now - due > kLongestStallMs) {
      SetClock(due);
      now = due;
    }
  } else {
    // After a stall (a suspended machine, a slow disk) timers that owe several ticks run once, not in a
    // burst.
    SkipMissedTicks(*timers, now);
  }
  if (pump) SDL_PumpEvents();
  bool ran = false;
  SDL_Event e;
  while (!ui->closeRequested && SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    // The event's moment on the game clock (one that waited while a handler ran counts when the loop
    // took it up). Timers that fell due at or before it run first, as a script's wait runs them before
    // its next command; a timer that closes the window leaves the event to the window taking the turn.
    // (A replay's own input comes from its script: what the player does meanwhile only steers it.)
    const Uint32 age = pace == kPlayerPace ? SDL_GetTicks() - e.common.timestamp : 0;
    const std::int64_t at = std::max(timers->now, std::min(now, RealNow() - static_cast<std::int64_t>(age)));
    while (!ui->closeRequested && RunNextDue(*timers, at)) ran = true;
    if (ui->closeRequested) break;
    SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    timers->now = at;
    Dispatch(e);
    ran = true;
  }
  while (!ui->closeRequested && RunNextDue(*timers, now)) ran = true;
  // A window that closed keeps the time it closed at: the next one goes on from there, as in a replay.
  if (!ui->closeRequested) timers->now = std::max(timers->now, now);
  return ran;
}

void Backend::Run() {
  Impl& m = *impl_;
  m.SetClock(m.timers->now);
  m.PresentIfChanged();
  // Effects or music asked for before this moment are not played; the game's first tune starts later.
  AllowAudio(m.audio, m.options.headless);
  bool waited = false;
  while (!m.ui->closeRequested) {
    // A wait has just read the window system's events; reading again would find nothing new.
    const bool ran = m.RunPending(!waited);
    waited = false;
    if (m.ui->closeRequested) break;
    // Only a handler changes what the window shows (an early wake-up runs none).
    if (ran || m.mustPresent) m.PresentIfChanged();
    // Sleep until the next timer falls due or input arrives.
    const std::int64_t next = m.Exact() ? NextDueTime(*m.timers) : NextWakeTime(*m.timers);
    const std::int64_t wait = next < 0 ? -1 : m.RealMsUntil(next);
    if (wait < 0) {
      SDL_WaitEvent(nullptr);
      waited = true;
    } else if (wait > 0) {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(wait, INT_MAX)));
      waited = true;
    }
  }
}

int Backend::RunScript(const std::vector<ScriptCommand>& commands,
                       std::function<bool(const std::string&, std::string&)> save,
                       std::function<bool()> nextWindow, std::ostream& errors) {
  Impl& m = *impl_;
  m.PresentIfChanged();
  ScriptTarget target{m.ui, m.timers, nullptr, std::move(save), nullptr, nullptr, m.options.onInput, nullptr};
  target.nextWindow = [this, next = std::move(nextWindow)](ScriptTarget& t) {
    if (!next || !next()) return false;
    t.ui = impl_->ui;
    t.timers = impl_->timers;
    return true;
  };
  target.screenshot = [this](const std::string& path, std::string& error) { return Screenshot(path, error); };
  target.knownKey = [](const std::string& key) { return SDL_GetKeyFromName(key.c_str()) != SDLK_UNKNOWN; };
  // The text audit sees what a player would: the window drawn as the run goes, not only for screenshots.
  if (m.textAudit != nullptr) target.look = [this] { impl_->PresentIfChanged(); };
  return shell::RunScript(commands, target, errors);
}

}  // namespace shell::sdl
