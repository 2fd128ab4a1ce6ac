#pragma once
// The tunes as the player hears them: each MIDI tune played once through FluidSynth and a General MIDI
// sound font, and the sound kept as an Ogg Vorbis stream that the game plays without any synthesiser.
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

constexpr int kMusicRate = 44100;
// The sound font the game's MIDI player used on a standard install; rendering with it keeps the tunes
// sounding as they did, on every machine.
constexpr const char* kTuneSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Interleaved stereo samples at kMusicRate, from the first event to the last, as the game's MIDI player
// played the file once: FluidSynth's default settings at that player's level. Throws when the sound font
// or the tune cannot be loaded.
std::vector<float> SynthesiseTune(const std::vector<std::uint8_t>& midi, const std::string& soundFont);

// An Ogg Vorbis file of interleaved stereo samples. The same samples and serial number give the same
// bytes.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, int rate, int serial);

}  // namespace forge
