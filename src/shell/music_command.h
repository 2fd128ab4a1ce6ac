#pragma once
// The music sequencer is driven by the command strings the game window sends ("close canyon",
// "Open \"<folder>\\theme1.Mid\" type sequencer alias canyon", "play canyon"). This reads one of them into
// an action the audio backend carries out.
#include <string>
#include <string_view>

namespace shell {

enum class MusicAction { None, Open, Play, Stop, Close, Pause, Resume };

struct MusicRequest {
  MusicAction action = MusicAction::None;
  std::string file;  // Open: the tune's file name without its folder ("theme1.Mid")
};

// Words are matched without regard to case, as the media interface did. Unknown commands, and commands
// for another alias than the one the game uses, give MusicAction::None.
MusicRequest ReadMusicCommand(std::string_view command);

// The tunes are played from recordings made of them once ("theme1.Mid" plays "theme1.ogg"): the sound
// is the same on every machine and needs no synthesiser. A name without an extension gains ".ogg".
std::string RecordedTuneFile(std::string_view tuneFile);

}  // namespace shell
