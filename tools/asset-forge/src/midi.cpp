/*
 * Writes format 1 standard MIDI files from in-memory tracks and reads any format 0 or 1 file back
 * far enough to measure its length. The writer sorts each track, turns absolute ticks into
 * variable-length deltas and closes each track with an end-of-track meta event. The reader walks
 * every event of every track, collecting tempo changes and the latest tick, then converts ticks to
 * seconds through that tempo map.
 */
#include "midi.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace forge {
namespace {

// Emits 7-bit groups, most significant first, with the high bit set on all but the last; for
// example, 200 (0xC8) becomes 0x81 0x48. A 32-bit value needs at most five groups.
void PutVarLen(std::vector<std::uint8_t>& b, std::uint32_t v) {
  std::uint8_t tmp[5];
  int n = 0;
  tmp[n++] = v & 0x7F;
  while ((v >>= 7) != 0) tmp[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
  while (n > 0) b.push_back(tmp[--n]);
}

void PutBig(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255));
}

}  // namespace

std::vector<std::uint8_t> EncodeMidi(const MidiSong& song) {
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
  PutBig(out, 6, 4);
  PutBig(out, 1, 2);
  PutBig(out, static_cast<std::uint32_t>(song.tracks.size()), 2);
  PutBig(out, static_cast<std::uint32_t>(song.division), 2);
  for (const MidiTrack& t : song.tracks) {
    std::vector<MidiEvent> ev = t.events;
    // At equal ticks, note-offs go before note-ons so repeated notes are not cut.
    auto rank = [](const MidiEvent& e) {
      // At equal ticks, meta events rank before everything else, and other channel messages fall
      // between offs and ons. A note-on with velocity 0 still ranks as a note-on.
      if (e.bytes[0] == 0xFF) return 0;
      if ((e.bytes[0] & 0xF0) == 0x80) return 1;
      if ((e.bytes[0] & 0xF0) == 0x90) return 3;
      return 2;
    };
    std::stable_sort(ev.begin(), ev.end(), [&](const MidiEvent& a, const MidiEvent& b) {
      return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const MidiEvent& e : ev) {
      // After sorting, ticks never decrease, so each delta is non-negative.
      PutVarLen(body, e.tick - now);
      now = e.tick;
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end-of-track event is placed at endTick, or at the last event's tick if that is later,
    // so an endTick of 0 simply closes the track after its last event.
    PutVarLen(body, std::max(t.endTick, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBig(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

double MidiSeconds(const std::vector<std::uint8_t>& f) {
  std::size_t p = 0;
  auto need = [&](std::size_t n) {
    if (p + n > f.size()) throw std::runtime_error("truncated MIDI file");
  };
  auto big = [&](int n) {
    need(n);
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | f[p++];
    return v;
  };
  auto varLen = [&]() {
    std::uint32_t v = 0;
    // Accepts at most four bytes (28 bits); a fourth byte with the continuation bit set throws.
    for (int i = 0; i < 4; ++i) {
      need(1);
      std::uint8_t c = f[p++];
      v = (v << 7) | (c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    throw std::runtime_error("bad variable-length number");
  };
  need(14);
  if (std::string(f.begin(), f.begin() + 4) != "MThd") throw std::runtime_error("not a MIDI file");
  p = 4;
  std::uint32_t headerLen = big(4);
  std::uint32_t format = big(2), ntracks = big(2), division = big(2);
  // Only ticks-per-quarter division is accepted. A set top bit marks SMPTE timing, which the tempo
  // conversion below does not handle.
  if (format > 1 || headerLen < 6 || (division & 0x8000)) throw std::runtime_error("unsupported MIDI header");
  // Skips any header bytes beyond the six already read.
  p = 8 + headerLen;
  std::map<std::uint32_t, std::uint32_t> tempo;  // tick -> microseconds per quarter
  std::uint32_t lastTick = 0;
  for (std::uint32_t t = 0; t < ntracks; ++t) {
    need(8);
    if (std::string(f.begin() + p, f.begin() + p + 4) != "MTrk") throw std::runtime_error("missing track");
    p += 4;
    std::uint32_t length = big(4);
    std::size_t end = p + length;
    if (end > f.size()) throw std::runtime_error("track runs past the end");
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (p < end) {
      tick += varLen();
      need(1);
      std::uint8_t status = f[p];
      // A data byte in status position reuses the last channel status (running status) without
      // consuming a byte; only channel messages set that status.
      if (status & 0x80)
        ++p;
      else if (running)
        status = running;
      else
        throw std::runtime_error("data byte without status");
      if (status == 0xFF) {
        need(1);
        std::uint8_t type = f[p++];
        std::uint32_t len = varLen();
        need(len);
        // Tempo changes from all tracks share one map, so a later track's change at the same tick
        // replaces an earlier one.
        if (type == 0x51 && len == 3) tempo[tick] = (f[p] << 16) | (f[p + 1] << 8) | f[p + 2];
        p += len;
        if (type == 0x2F) {
          lastTick = std::max(lastTick, tick);
          break;
        }
      } else if (status == 0xF0 || status == 0xF7) {
        std::uint32_t len = varLen();
        need(len);
        p += len;
      } else {
        running = status;
        int n = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
        need(n);
        p += n;
      }
      lastTick = std::max(lastTick, tick);
    }
    // Jumps to the declared track end, so any bytes after an end-of-track event are skipped.
    p = end;
  }
  double seconds = 0;
  // The default tempo is 500000 microseconds per quarter. Example: division 480, a change to
  // 250000 at tick 480 and lastTick 960 give 0.5 s from the loop plus 0.25 s from the final line,
  // 0.75 s in all. Changes at or after lastTick are ignored.
  std::uint32_t at = 0, uspq = 500000;
  for (auto [tick, value] : tempo) {
    if (tick >= lastTick) break;
    seconds += static_cast<double>(tick - at) / division * uspq / 1e6;
    at = tick;
    uspq = value;
  }
  seconds += static_cast<double>(lastTick - at) / division * uspq / 1e6;
  return seconds;
}

}  // namespace forge
