// The recorded tunes: one Ogg Vorbis stream beside each MIDI tune, as long as the tune plays, at a level
// a player hears without clipping.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>

#include "asset_test_support.h"
#include "midi.h"
#include "tune_render.h"

using namespace forge_test;

namespace {

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // interleaved
};

Decoded Decode(const std::vector<std::uint8_t>& bytes) {
  struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
  } reader{&bytes};
  ov_callbacks io{};
  io.read_func = [](void* out, size_t size, size_t count, void* source) -> size_t {
    auto* r = static_cast<Reader*>(source);
    size_t n = std::min(size * count, r->bytes->size() - r->at);
    std::copy_n(r->bytes->data() + r->at, n, static_cast<std::uint8_t*>(out));
    r->at += n;
    return size == 0 ? 0 : n / size;
  };
  OggVorbis_File file;
  Decoded d;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, io) != 0) return d;
  vorbis_info* info = ov_info(&file, -1);
  d.channels = info->channels;
  d.rate = info->rate;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames <= 0) break;
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
  }
  ov_clear(&file);
  return d;
}

float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

}  // namespace

TEST(RecordedMusic, EachTuneIsAStereoStreamAsLongAsItPlays) {
  for (int k = 1; k <= 5; ++k) {
    std::string name = "theme" + std::to_string(k);
    Decoded d = Decode(ReadBytes(Assets() / "music" / (name + ".ogg")));
    ASSERT_EQ(d.channels, 2) << name;
    EXPECT_EQ(d.rate, forge::kMusicRate) << name;
    double seconds = static_cast<double>(d.samples.size()) / 2 / d.rate;
    // The synthesiser plays to the tune's last event and lets the last notes ring out.
    double notes = forge::MidiSeconds(ReadBytes(Assets() / "music" / (name + ".Mid")));
    EXPECT_GE(seconds, notes) << name;
    EXPECT_LT(seconds, notes + 6.0) << name;
    float peak = Peak(d.samples);
    EXPECT_GT(peak, 0.1f) << name << " is nearly silent";
    EXPECT_LE(peak, 1.0f) << name << " clips";
  }
}

TEST(RecordedMusic, EncodingKeepsLengthAndLevel) {
  // Two seconds of a 440 Hz tone on the left and 660 Hz on the right at half scale.
  std::vector<float> tone;
  for (int i = 0; i < 2 * forge::kMusicRate; ++i) {
    double t = static_cast<double>(i) / forge::kMusicRate;
    tone.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * t)));
    tone.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * 660 * t)));
  }
  std::vector<std::uint8_t> ogg = forge::EncodeOggVorbis(tone, forge::kMusicRate, 7);
  EXPECT_EQ(ogg, forge::EncodeOggVorbis(tone, forge::kMusicRate, 7));
  Decoded d = Decode(ogg);
  ASSERT_EQ(d.channels, 2);
  EXPECT_EQ(d.samples.size(), tone.size());
  EXPECT_NEAR(Peak(d.samples), 0.5f, 0.05f);
}

TEST(RecordedMusic, MissingSoundFontIsAnError) {
  std::vector<std::uint8_t> midi = ReadBytes(Assets() / "music" / "theme1.Mid");
  EXPECT_THROW(forge::SynthesiseTune(midi, "/nonexistent/font.sf2"), std::runtime_error);
}
