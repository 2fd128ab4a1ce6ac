#include "window/music.h"

#include <array>
#include <string>

#include "render/texts.h"
#include "shell/toolkit/ui.h"

namespace window {

namespace {

// Auto play starts tune i + 1 at second kAutoStarts[i] of a 658-second cycle.
constexpr std::array<int, 5> kAutoStarts{1, 83, 208, 371, 525};
constexpr int kAutoCycle = 658;
// A single tune starts again after its own playing time, in seconds; by tune 1..5.
constexpr std::array<int, 5> kTuneCycle{83, 126, 165, 154, 130};

std::string OpenCommand(const std::string& folder, int n) {
  return std::string("Open \"")  // not for the player
      .append(folder)
      .append("\\theme")  // not for the player
      .append(std::to_string(n))
      .append(".Mid\" type sequencer alias canyon");  // not for the player
}

// The tune of a "Track N" entry, or 0 for any other text.
int TrackOfEntry(const std::string& entry) {
  constexpr std::array<render::TextId, 5> kTracks{render::TextId::track1, render::TextId::track2,
                                                  render::TextId::track3, render::TextId::track4,
                                                  render::TextId::track5};
  for (std::size_t i = 0; i < kTracks.size(); ++i)
    if (entry == render::Text(kTracks[i])) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

void StartTune(context::Game& game, int n) {
  game.platform.MusicCommand("close canyon");
  game.platform.MusicCommand(OpenCommand(game.dataFolder, n));
  // Opening a tune can take a moment; the window keeps answering meanwhile.
  game.platform.DoEvents();
  game.platform.MusicCommand("play canyon");
}

void ChooseMusic(context::Game& game) {
  core::GameState& s = game.state;
  shell::Timer& timer = *game.controls.Timer100;
  const std::string entry = shell::SelectedItem(*game.controls.prefs.Combo1);
  if (entry == render::Text(render::TextId::off)) {
    game.platform.MusicCommand("close canyon");
    s.musicTicks = 0;
    timer.SetEnabled(false);  // the chosen track is kept for nothing but the next choice
    return;
  }
  if (entry == render::Text(render::TextId::autoPlay)) {
    s.musicTrack = 0;
  } else if (const int track = TrackOfEntry(entry); track != 0) {
    s.musicTrack = static_cast<core::Byte>(track);
  } else {
    return;
  }
  s.musicTicks = 0;
  timer.SetEnabled(true);
}

void MusicTick(context::Game& game) {
  core::GameState& s = game.state;
  s.musicTicks += 1;
  int cycle = 0;
  if (s.musicTrack == 0) {
    for (std::size_t i = 0; i < kAutoStarts.size(); ++i)
      if (s.musicTicks == kAutoStarts[i]) StartTune(game, static_cast<int>(i) + 1);
    cycle = kAutoCycle;
  } else if (s.musicTrack <= kTuneCycle.size()) {
    if (s.musicTicks == 1) StartTune(game, s.musicTrack);
    cycle = kTuneCycle[s.musicTrack - 1u];
  } else {
    return;
  }
  if (s.musicTicks >= cycle) s.musicTicks = 0;
}

}  // namespace window
