// The music sequencer's command strings, read into what the audio backend does.
#include "shell/music_command.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// Each case pairs a command string with the action read from it and the file name kept. Command
// words and the alias match in any case and around extra spaces, and only the alias canyon is
// accepted. The kept file is the part after the last '/' or '\' of the quoted path, spaces and
// all. An unclosed quote, a trailing word, a name of '..' or an empty name all read as None.
TEST(MusicCommand, ReadsTheCommandsTheGameSends) {
  struct Case {
    const char* command;
    MusicAction action;
    const char* file;
  } cases[] = {
      {"close canyon", MusicAction::Close, ""},
      {"play canyon", MusicAction::Play, ""},
      {"Open \"/home/p/varnholt\\theme3.Mid\" type sequencer alias canyon", MusicAction::Open, "theme3.Mid"},
      {"open \"C:\\Games\\Varnholt\\theme1.Mid\" TYPE Sequencer ALIAS Canyon", MusicAction::Open,
       "theme1.Mid"},
      {"Open \"theme5.Mid\" type sequencer alias canyon", MusicAction::Open, "theme5.Mid"},
      {"Open \"/a folder/with spaces\\theme2.Mid\" type sequencer alias canyon", MusicAction::Open,
       "theme2.Mid"},
      {"stop canyon", MusicAction::Stop, ""},
      {"pause canyon", MusicAction::Pause, ""},
      {"resume canyon", MusicAction::Resume, ""},
      {"  PLAY   canyon  ", MusicAction::Play, ""},
      // Not understood: nothing happens.
      {"", MusicAction::None, ""},
      {"play", MusicAction::None, ""},
      {"play river", MusicAction::None, ""},
      {"close canyon now", MusicAction::None, ""},
      {"Open \"theme1.Mid type sequencer alias canyon", MusicAction::None, ""},
      {"Open \"theme1.Mid\" type sequencer alias river", MusicAction::None, ""},
      {"Open \"x\\..\" type sequencer alias canyon", MusicAction::None, ""},
      {"Open \"x\\\" type sequencer alias canyon", MusicAction::None, ""},
      {"seek canyon to start", MusicAction::None, ""},
  };
  for (const Case& c : cases) {
    // Both fields are checked for every case, so a rejected or non-Open command must also leave
    // the file empty.
    MusicRequest r = ReadMusicCommand(c.command);
    EXPECT_EQ(r.action, c.action) << c.command;
    EXPECT_EQ(r.file, c.file) << c.command;
  }
}

// Only the last extension is replaced with .ogg, whatever its case, and the stem keeps its case:
// 'THEME5.MID' gives 'THEME5.ogg' and 'my.tune.mid' gives 'my.tune.ogg'. 'theme2' gains '.ogg',
// and a name already ending in .ogg is unchanged.
TEST(MusicCommand, PlaysEachTuneFromItsRecording) {
  struct Case {
    const char* tune;
    const char* recording;
  } cases[] = {
      {"theme1.Mid", "theme1.ogg"},   {"THEME5.MID", "THEME5.ogg"}, {"theme2", "theme2.ogg"},
      {"my.tune.mid", "my.tune.ogg"}, {"theme3.ogg", "theme3.ogg"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordedTuneFile(c.tune), c.recording) << c.tune;
}

}  // namespace
}  // namespace shell
