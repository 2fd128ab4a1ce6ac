#pragma once
// Standard MIDI files: a small writer for the tunes and a reader that measures a file's playing time.
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

struct MidiEvent {
  std::uint32_t tick;
  std::vector<std::uint8_t> bytes;  // status and data, or FF type len data for meta events
};

struct MidiTrack {
  std::vector<MidiEvent> events;  // any order; sorted stably by tick when written
  std::uint32_t endTick = 0;
};

struct MidiSong {
  int division = 480;  // ticks per quarter note
  std::vector<MidiTrack> tracks;
};

std::vector<std::uint8_t> EncodeMidi(const MidiSong& song);

// Playing time in seconds of a format 0 or 1 file (the last event of any track, through the tempo
// map); throws on a malformed file.
double MidiSeconds(const std::vector<std::uint8_t>& file);

}  // namespace forge
