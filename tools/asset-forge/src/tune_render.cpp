/*
 * Renders a MIDI tune to interleaved stereo floats with FluidSynth and encodes such floats as Ogg
 * Vorbis with libvorbis. SynthesiseTune creates the settings, synthesiser, sound font and player
 * in that order. Each is held by a unique_ptr with a matching free function, so they are released
 * in reverse order even when a later step throws. EncodeOggVorbis puts the three header packets on
 * their own pages, feeds the samples in blocks, signals end of stream and flushes the final pages.
 */
#include "tune_render.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace forge {
namespace {

// A quality of 0 (about 50 kbit/s for these tunes) keeps the five tunes under 4 MB; the General MIDI
// instruments lose nothing audible at it.
constexpr float kVorbisQuality = 0.0f;
// The block size for both reading the synthesiser and feeding the encoder.
constexpr int kBlockFrames = 1024;
constexpr double kTuneGain = 1.2;

// The free function is a template argument, so each FluidSynth handle type gets a deleter bound to
// its own function at no size cost.
template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const {
    if (p != nullptr) Free(p);
  }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<fluid_player_t, delete_fluid_player>>;

// Installs no log function at any level, so FluidSynth prints nothing while rendering.
void QuietFluidSynth() {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

std::vector<float> SynthesiseTune(const std::vector<std::uint8_t>& midi, const std::string& soundFont) {
  QuietFluidSynth();
  Settings settings(new_fluid_settings());
  if (!settings) throw std::runtime_error("FluidSynth: no settings");
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kMusicRate);
  // The level the game's live MIDI player played the tunes at (six times FluidSynth's own default of
  // 0.2, measured on a capture of the game's sound).
  fluid_settings_setnum(settings.get(), "synth.gain", kTuneGain);
  // The player must advance with the samples written, not with the wall clock.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  // The player and synth are declared after settings, so they are destroyed before the settings
  // they were built from.
  Synth synth(new_fluid_synth(settings.get()));
  if (!synth) throw std::runtime_error("FluidSynth: no synthesiser");
  if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the sound font " + soundFont);
  Player player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK)
    throw std::runtime_error("FluidSynth cannot play the tune");
  std::vector<float> out;
  float left[kBlockFrames], right[kBlockFrames];
  // Status is checked before each block, so the block in which the tune ends is still kept whole.
  // The output length is therefore always a multiple of kBlockFrames frames.
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    // Left and right go to separate buffers at offset 0 and stride 1, and are interleaved into out
    // just below.
    fluid_synth_write_float(synth.get(), kBlockFrames, left, 0, 1, right, 0, 1);
    for (int i = 0; i < kBlockFrames; ++i) {
      out.push_back(left[i]);
      out.push_back(right[i]);
    }
  }
  return out;
}

namespace {

void AppendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The destructor clears the parts in the reverse order of their set-up.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  Encoder(int rate, int serial) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, rate, kVorbisQuality) != 0) {
      // The constructor has not finished at this point, so the destructor will not run; info has
      // to be cleared here before throwing.
      vorbis_info_clear(&info);
      throw std::runtime_error("Vorbis: cannot set up the encoder");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, serial);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  // Three nested stages: analysis blocks out of the DSP state, packets out of the bitrate manager,
  // and pages out of the stream. pageout returns only full pages, so any remainder waits for a
  // later call or for ogg_stream_flush.
  void Drain(std::vector<std::uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(out, page);
      }
    }
  }
};

}  // namespace

// serial tags every page of this logical Ogg stream.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, int rate, int serial) {
  Encoder enc(rate, serial);
  std::vector<std::uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &comments);
  ogg_stream_packetin(&enc.stream, &codebooks);
  ogg_page page;
  // The audio starts on a page of its own, as players expect.
  while (ogg_stream_flush(&enc.stream, &page) != 0) AppendPage(out, page);

  // Frames are pairs of left and right floats; an odd trailing float is ignored.
  const std::size_t frames = stereo.size() / 2;
  for (std::size_t at = 0; at < frames; at += kBlockFrames) {
    int n = static_cast<int>(std::min<std::size_t>(kBlockFrames, frames - at));
    // Splits the interleaved pairs into libvorbis's per-channel buffers, channel 0 for left and
    // channel 1 for right.
    float** buffer = vorbis_analysis_buffer(&enc.dsp, n);
    for (int i = 0; i < n; ++i) {
      buffer[0][i] = stereo[2 * (at + i)];
      buffer[1][i] = stereo[2 * (at + i) + 1];
    }
    vorbis_analysis_wrote(&enc.dsp, n);
    enc.Drain(out);
  }
  // Writing zero frames marks the end of stream, so the last blocks are analysed and the final
  // packet is flagged.
  vorbis_analysis_wrote(&enc.dsp, 0);
  enc.Drain(out);
  while (ogg_stream_flush(&enc.stream, &page) != 0) AppendPage(out, page);
  return out;
}

}  // namespace forge
