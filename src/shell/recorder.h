#pragma once
// Recording a session: every input event a window receives, written as the headless script that plays
// it back. A `wait` before an event carries the game clock on to the moment the event was delivered, so
// a replay runs the same timer ticks before it. Each line is flushed as it is written: a game that
// crashes still leaves the recording up to its last input.
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "shell/toolkit/ui.h"

namespace shell {

struct Recorder {
  std::ostream* out = nullptr;
  std::int64_t clock = 0;  // the game clock at the last line written
};

// Creates the recording's file, or empties it. A folder, and anything that is not a regular file (a
// device, a pipe), is refused rather than written over. False with a one-line reason when it cannot be.
bool CreateRecordingFile(const std::string& path, std::ofstream& file, std::string& error);

// A comment line ("# " and the text).
bool RecordComment(Recorder& recorder, std::string_view text);
// One input event delivered at game clock `now`: a wait for the time gone by since the last line, then
// the command that plays the event back. An event with nothing to play back (text of control
// characters only, which typing drops) writes nothing.
bool RecordInput(Recorder& recorder, const InputEvent& event, std::int64_t now);
// The end of the session at game clock `now`: the time since the last line, then quit.
bool RecordEnd(Recorder& recorder, std::int64_t now);

}  // namespace shell
