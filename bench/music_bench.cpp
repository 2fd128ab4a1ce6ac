// One second of music, as the game plays it (decoding a recorded tune, as SDL_mixer does with
// libvorbisfile) against what a live General MIDI synthesiser spends on the same second.
#include <benchmark/benchmark.h>
#include <fluidsynth.h>
#include <vorbis/vorbisfile.h>

#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
const std::string kMusic = std::string(VARNHOLT_SOURCE_ASSETS) + "/music/";

void MusicDecodeOneSecond(benchmark::State& state) {
  OggVorbis_File file;
  if (ov_fopen((kMusic + "theme3.ogg").c_str(), &file) != 0) {
    state.SkipWithError("no recorded tune");
    return;
  }
  std::vector<char> pcm(kRate * 2 * 2);
  for (auto _ : state) {
    ov_pcm_seek(&file, 10 * kRate);  // into the tune, where every part plays
    std::size_t got = 0;
    int section = 0;
    while (got < pcm.size()) {
      long n = ov_read(&file, pcm.data() + got, static_cast<int>(pcm.size() - got), 0, 2, 1, &section);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    benchmark::DoNotOptimize(pcm.data());
  }
  ov_clear(&file);
}
BENCHMARK(MusicDecodeOneSecond)->Unit(benchmark::kMicrosecond);

// Live synthesis of the same tune: FluidSynth's defaults (what the game's MIDI player used), and a lean
// setting (22050 Hz, 32 voices, no reverb or chorus).
void MusicSynthesisOneSecond(benchmark::State& state) {
  const bool lean = state.range(0) != 0;
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  const int rate = lean ? kRate / 2 : kRate;
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  if (lean) {
    fluid_settings_setint(settings, "synth.polyphony", 32);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
  }
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = nullptr;
  if (fluid_synth_sfload(synth, "/usr/share/sounds/sf2/TimGM6mb.sf2", 1) == FLUID_FAILED) {
    state.SkipWithError("no sound font");
  } else {
    std::vector<float> left(rate), right(rate);
    auto restart = [&] {
      if (player != nullptr) delete_fluid_player(player);
      player = new_fluid_player(synth);
      fluid_player_add(player, (kMusic + "theme3.Mid").c_str());
      fluid_player_play(player);
      for (int s = 0; s < 10; ++s)  // into the tune, where every part plays
        fluid_synth_write_float(synth, rate, left.data(), 0, 1, right.data(), 0, 1);
    };
    restart();
    for (auto _ : state) {
      if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) restart();
      fluid_synth_write_float(synth, rate, left.data(), 0, 1, right.data(), 0, 1);
      benchmark::DoNotOptimize(left.data());
    }
  }
  if (player != nullptr) delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
}
BENCHMARK(MusicSynthesisOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
