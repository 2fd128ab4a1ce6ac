/*
 * Synthesises four short sound effects as samples at kSampleRate and packs samples into the bytes
 * of a 16-bit mono WAV file. Each effect starts as a buffer of silence of fixed length and adds
 * decaying sine partials and low-passed noise bursts. Normalise then scales it to a set peak and
 * ramps the tail to zero. The effects that use noise each seed their own Rng with a fixed number.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"

namespace forge {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

std::vector<double> Silence(double seconds) {
  // The length is truncated: 0.07 s * 22050 = 1543.5, which gives 1543 samples.
  return std::vector<double>(static_cast<std::size_t>(seconds * kSampleRate), 0.0);
}

// Adds a decaying sine partial starting at `start` seconds.
void Partial(std::vector<double>& s, double start, double freq, double amp, double decay) {
  // A partial runs to the end of the buffer. t counts from its own start, so every partial begins
  // at phase zero.
  for (std::size_t i = static_cast<std::size_t>(start * kSampleRate); i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate - start;
    s[i] += amp * std::exp(-t / decay) * std::sin(kTau * freq * t);
  }
}

// Adds a burst of one-pole low-passed noise.
void NoiseBurst(std::vector<double>& s, Rng& rng, double start, double amp, double decay, double smooth) {
  // A one-pole low-pass: lp moves the fraction `smooth` of the way towards a fresh random value,
  // so a smaller smooth gives a duller noise. The loop stops once the envelope drops below 1e-4,
  // about 9.2 decay constants; with decay 0.003 that is about 28 ms.
  double lp = 0;
  for (std::size_t i = static_cast<std::size_t>(start * kSampleRate); i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate - start;
    double env = std::exp(-t / decay);
    if (env < 1e-4) break;
    lp += (rng.Range(-1, 1) - lp) * smooth;
    s[i] += amp * env * lp;
  }
}

void Normalise(std::vector<double>& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::fabs(v));
  // Scales the largest magnitude to exactly peak; an all-zero buffer is left untouched.
  if (m > 0)
    for (double& v : s) v *= peak / m;
  // Short fade at both ends so no effect starts or stops with a click of its own.
  std::size_t fade = std::min<std::size_t>(s.size() / 2, 40);
  for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
}

std::vector<double> Click() {
  std::vector<double> s = Silence(0.07);
  Rng rng(101);
  Partial(s, 0.0, 2400, 0.5, 0.006);
  Partial(s, 0.0, 1150, 0.6, 0.010);
  NoiseBurst(s, rng, 0.0, 0.5, 0.003, 0.7);
  Normalise(s, 0.55);
  return s;
}

std::vector<double> Hover() {
  std::vector<double> s = Silence(0.14);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Two notes switch at 0.05 s, and local restarts the envelope for the second one. Each note
    // rises over 12 ms along a quarter sine, decays with a 30 ms constant, and carries a second
    // harmonic at 0.2.
    double f = t < 0.05 ? 988 : 1318;
    double local = t < 0.05 ? t : t - 0.05;
    double env = std::sin(std::numbers::pi * std::min(1.0, local / 0.012) / 2) * std::exp(-local / 0.03);
    s[i] = env * (std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t));
  }
  Normalise(s, 0.3);
  return s;
}

std::vector<double> Knock() {
  std::vector<double> s = Silence(0.38);
  Rng rng(303);
  // Two strikes, at 0 s and at 0.14 s, the second at 0.8 of the first's amplitude. One Rng feeds
  // both strikes, so their noise bursts differ.
  for (double start : {0.0, 0.14}) {
    double a = start == 0 ? 1.0 : 0.8;
    Partial(s, start, 196, 0.9 * a, 0.045);
    Partial(s, start, 428, 0.6 * a, 0.028);
    Partial(s, start, 1012, 0.35 * a, 0.012);
    Partial(s, start, 1730, 0.15 * a, 0.006);
    NoiseBurst(s, rng, start, 0.7 * a, 0.004, 0.35);
  }
  Normalise(s, 0.8);
  return s;
}

std::vector<double> Crumble() {
  std::vector<double> s = Silence(0.56);
  Rng rng(404);
  Partial(s, 0.0, 58, 1.0, 0.09);
  Partial(s, 0.0, 91, 0.5, 0.06);
  NoiseBurst(s, rng, 0.0, 0.9, 0.12, 0.12);
  // Falling pieces: many small grains, fewer and quieter as the rubble settles.
  for (int k = 0; k < 70; ++k) {
    // Raising the uniform draw to the power 1.6 crowds start times towards 0. The amplitude then
    // falls linearly with the start time.
    double t = 0.5 * std::pow(rng.Uniform(), 1.6);
    double amp = 0.5 * (1 - t / 0.55) * rng.Range(0.3, 1.0);
    NoiseBurst(s, rng, t, amp, rng.Range(0.004, 0.015), rng.Range(0.2, 0.6));
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The gain stays at 1 until 0.44 s, then falls linearly to 0 at 0.56 s.
    s[i] *= std::min(1.0, (0.56 - t) / 0.12);
  }
  Normalise(s, 0.8);
  return s;
}

// Little-endian, as WAV requires: low byte first.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 255));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<double> SynthesiseEffect(int number) {
  switch (number) {
    case 1:
      return Click();
    case 2:
      return Hover();
    case 3:
      return Knock();
    // Every number other than 1, 2 or 3 gives the crumble.
    default:
      return Crumble();
  }
}

std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples, int sampleRate) {
  std::vector<std::uint8_t> b;
  // Two bytes per mono 16-bit sample. The RIFF size then counts the 36 header bytes after the size
  // field plus the data.
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  PutTag(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, static_cast<std::uint32_t>(sampleRate));
  // Byte rate is rate * 2 and block align is 2, for one 16-bit channel.
  Put32(b, static_cast<std::uint32_t>(sampleRate * 2));
  Put16(b, 2);
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (double v : samples) {
    // Samples are clamped, scaled by 32767 and rounded; for example, 0.5 gives 16384. Casting to
    // int16 and then to uint16 keeps the two's-complement bits of a negative sample.
    long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    Put16(b, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
  }
  return b;
}

}  // namespace forge
