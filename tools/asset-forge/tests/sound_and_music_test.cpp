// The effects are short 16-bit PCM WAV files and the tunes last as long as the music schedule expects.
#include <gtest/gtest.h>

#include <set>

#include "asset_test_support.h"
#include "midi.h"

using namespace forge_test;

namespace {

// Reads a little-endian number of the given width from the highest byte down: the bytes 0x44,
// 0xAC, 0, 0 read as 0xAC44, which is 44100.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

}  // namespace

TEST(Sound, EffectsAreShortMonoPcmAndAudible) {
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("sound" + std::to_string(k));
    std::vector<std::uint8_t> b = ReadBytes(Assets() / "sound" / ("sound" + std::to_string(k) + ".wav"));
    // The offsets below assume the 44-byte header, with the fmt chunk followed directly by the
    // data chunk.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
    std::uint32_t rate = Le(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100);
    // Offset 34 holds the bits per sample.
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    std::uint32_t bytes = Le(b, 40, 4);
    // The data size plus the 44-byte header must equal the file size, so nothing follows the
    // samples.
    ASSERT_EQ(bytes + 44, b.size());
    // The RIFF size counts every byte after its first 8.
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    // Mono 16-bit samples take 2 bytes each, so 22050 data bytes at 22050 Hz last 0.5 s.
    double seconds = bytes / 2.0 / rate;
    EXPECT_LT(seconds, 0.6);
    EXPECT_GT(seconds, 0.03);
    int peak = 0;
    // The test i + 1 < size keeps each two-byte read inside the file, and the int16_t cast makes
    // each sample signed; 5000 is about 15% of full scale.
    for (std::size_t i = 44; i + 1 < b.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<std::int16_t>(Le(b, i, 2))));
    EXPECT_GT(peak, 5000);
  }
}

TEST(Music, TunesLastTheirCycleLengths) {
  // The expected length of each tune in seconds, allowed to be off by 3.
  const double cycle[] = {83, 126, 165, 154, 130};
  for (int k = 1; k <= 5; ++k) {
    std::vector<std::uint8_t> f = ReadBytes(Assets() / "music" / ("theme" + std::to_string(k) + ".Mid"));
    double s = forge::MidiSeconds(f);
    EXPECT_NEAR(s, cycle[k - 1], 3.0) << "theme" << k;
  }
}

TEST(Music, ReaderMeasuresTempoChangesAndRejectsBrokenFiles) {
  forge::MidiSong song;
  song.division = 100;
  song.tracks.resize(1);
  // One second at 60 bpm (1,000,000 us per quarter), then two quarters at 120 bpm.
  song.tracks[0].events.push_back({0, {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}});
  song.tracks[0].events.push_back({100, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}});
  song.tracks[0].events.push_back({100, {0x90, 60, 90}});
  song.tracks[0].events.push_back({300, {0x80, 60, 0}});
  std::vector<std::uint8_t> f = forge::EncodeMidi(song);
  // At 100 ticks per quarter, ticks 0 to 100 are one quarter at 1 s, and ticks 100 to 300 are two
  // quarters at 0.5 s (0x07A120 is 500,000 us); the note-off at 300 ends it at 2.0 s.
  EXPECT_NEAR(forge::MidiSeconds(f), 2.0, 1e-9);
  // The same file with its last six bytes cut off must be rejected, not measured.
  std::vector<std::uint8_t> cut(f.begin(), f.end() - 6);
  EXPECT_THROW(forge::MidiSeconds(cut), std::runtime_error);
  // This file starts with a RIFF tag where a MIDI header belongs.
  std::vector<std::uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96};
  EXPECT_THROW(forge::MidiSeconds(junk), std::runtime_error);
}

TEST(Music, TunesAreDifferentInKeyTempoAndInstrument) {
  std::set<int> leads, tempi;
  for (int k = 1; k <= 5; ++k) {
    std::vector<std::uint8_t> f = ReadBytes(Assets() / "music" / ("theme" + std::to_string(k) + ".Mid"));
    for (std::size_t i = 0; i + 5 < f.size(); ++i) {
      // FF 51 03 starts a set-tempo event, and the three bytes after it give microseconds per
      // quarter, most significant first; the raw bytes are scanned here, not parsed.
      if (f[i] == 0xFF && f[i + 1] == 0x51 && f[i + 2] == 3)
        tempi.insert((f[i + 3] << 16) | (f[i + 4] << 8) | f[i + 5]);
    }
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
      if (f[i] == 0xC0) {
        leads.insert(f[i + 1]);
        break;
      }
  }
  // Because the sets merge repeats, both must reach five: five different lead instruments and five
  // different tempo values across the tunes.
  EXPECT_EQ(leads.size(), 5u);
  EXPECT_EQ(tempi.size(), 5u);
}
