#pragma once
// The four sound effects, synthesised, and the WAV writer (16-bit PCM, mono).
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

inline constexpr int kSampleRate = 22050;

// Samples in -1..1 for sound1 (click), sound2 (hover), sound3 (wooden knock), sound4 (crumble).
std::vector<double> SynthesiseEffect(int number);
// The bytes of a WAV file holding the samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples, int sampleRate);

}  // namespace forge
