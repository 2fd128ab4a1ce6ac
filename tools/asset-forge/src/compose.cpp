/*
 * Builds each tune as a four-track MIDI song: a meta track followed by melody, accompaniment and
 * bass. The result is fully determined by a fixed style table and a seeded Rng. ComposeTune draws
 * three four-bar motifs, then walks the form string one phrase at a time. Each phrase gets a chord
 * progression; the melody snaps to a chord tone on the first note of each bar and moves by motif
 * steps after that, while the accompaniment and bass follow each bar's chord. Writer appends
 * events per track, each note-off right after its note-on, so a track's events are not necessarily
 * in tick order.
 */
#include "compose.h"

#include <cmath>
#include <string>
#include <vector>

#include "noise.h"

namespace forge {
namespace {

struct TuneStyle {
  int tonic;  // MIDI note of the key's tonic near middle C
  bool minor;
  int beats;         // beats per bar (quarter notes)
  std::string form;  // one letter per four-bar phrase
  // The total playing time. The bar count comes from the form, so this value only sets the tempo.
  double seconds;
  int lead, accomp, bass;  // General MIDI programs (0-based)
  int accompStyle;         // 0 broken chords, 1 waltz, 2 held chords with a pulse
  // A fixed seed makes each tune come out identical on every run.
  std::uint64_t seed;
  std::string name;
};

// Indexed by tune number minus one, so number must be 1..5. For example, tune 1 is D (62) major in
// 3/4 with the form AABAC.
const TuneStyle kTunes[5] = {
    {62, false, 3, "AABAC", 82.5, 6, 48, 42, 1, 11, "Market Morning"},
    {67, false, 4, "AABACAB", 125.5, 73, 24, 45, 0, 22, "The Mill Road"},
    {65, false, 3, "AABBACAAB", 164.0, 68, 46, 70, 0, 33, "Harvest Evening"},
    {69, true, 4, "AABACABA", 154.0, 71, 24, 42, 2, 44, "Winter Lanterns"},
    {70, false, 3, "AABACAB", 130.0, 40, 6, 43, 1, 55, "The Town Square"},
};

// Semitone offsets of the seven scale degrees above the tonic.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Chords as scale degrees (0 = tonic), one per bar of a phrase.
std::vector<int> Progression(char phrase, bool minor, bool last) {
  // The forms use only A, B and C; any other letter falls back to A's progression. A final C
  // phrase ends on the tonic.
  if (phrase == 'A') return {0, 3, 4, 0};
  if (phrase == 'B') return minor ? std::vector<int>{5, 2, 6, 4} : std::vector<int>{5, 3, 0, 4};
  if (phrase == 'C') return last ? std::vector<int>{3, 0, 4, 0} : std::vector<int>{3, 4, 2, 5};
  return {0, 3, 4, 0};
}

struct Writer {
  MidiSong song;
  int tpq = 480;
  // Emits a note-on at tick and a matching note-off (status 0x80, velocity 0) at tick + len on the
  // given channel.
  void Note(int track, int channel, std::uint32_t tick, std::uint32_t len, int note, int vel) {
    auto& t = song.tracks[track];
    t.events.push_back({tick,
                        {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(note),
                         static_cast<std::uint8_t>(vel)}});
    t.events.push_back(
        {tick + len, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(note), 0}});
  }
  // Everything here is at tick 0: the track name meta event, a program change, then controllers 7
  // (volume), 10 (pan) and 91 (effect depth, fixed at 52).
  void Setup(int track, int channel, int program, int volume, int pan, const std::string& name) {
    auto& t = song.tracks[track];
    std::vector<std::uint8_t> meta = {0xFF, 0x03, static_cast<std::uint8_t>(name.size())};
    meta.insert(meta.end(), name.begin(), name.end());
    t.events.push_back({0, meta});
    t.events.push_back({0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)}});
    t.events.push_back(
        {0, {static_cast<std::uint8_t>(0xB0 | channel), 7, static_cast<std::uint8_t>(volume)}});
    t.events.push_back({0, {static_cast<std::uint8_t>(0xB0 | channel), 10, static_cast<std::uint8_t>(pan)}});
    t.events.push_back({0, {static_cast<std::uint8_t>(0xB0 | channel), 91, 52}});
  }
};

// Rhythms of one bar, in eighth notes.
std::vector<std::vector<int>> BarRhythms(int beats) {
  // Each pattern adds up to one bar of eighths: 6 in 3/4 and 8 in 4/4.
  if (beats == 3) return {{4, 2}, {2, 2, 2}, {3, 1, 2}, {2, 1, 1, 2}, {1, 1, 2, 2}};
  return {{2, 2, 2, 2}, {4, 2, 2}, {3, 1, 4}, {2, 1, 1, 4}, {2, 2, 1, 1, 2}};
}

struct Motif {
  std::vector<std::vector<int>> rhythm;  // per bar
  std::vector<std::vector<int>> steps;   // per bar, melodic motion in scale steps
};

// Steps come out as +1 or -1 with probability 30% each, and +2 or -2 with 20% each. The step at
// index 0 is never used, because the first note of each bar snaps to a chord tone.
Motif MakeMotif(Rng& rng, int beats, int bars) {
  Motif m;
  auto rhythms = BarRhythms(beats);
  for (int b = 0; b < bars; ++b) {
    m.rhythm.push_back(rhythms[rng.Below(static_cast<int>(rhythms.size()))]);
    std::vector<int> st;
    for (std::size_t i = 0; i < m.rhythm.back().size(); ++i) {
      int r = rng.Below(10);
      st.push_back(r < 3 ? 1 : r < 6 ? -1 : r < 8 ? 2 : -2);
    }
    m.steps.push_back(st);
  }
  return m;
}

}  // namespace

// number must be 1..5.
double TuneSeconds(int number) {
  return kTunes[number - 1].seconds;
}

MidiSong ComposeTune(int number) {
  const TuneStyle& st = kTunes[number - 1];
  Rng rng(st.seed);
  const int* scale = st.minor ? kMinor : kMajor;
  // Floor division carries negative degrees down an octave. Degree -1 gives oct = -1 and d = 6, so
  // in major it is tonic - 12 + 11, the note just below the tonic.
  auto pitch = [&](int degree) {  // scale degree (any integer) to MIDI note, degree 0 = tonic
    int oct = static_cast<int>(std::floor(degree / 7.0));
    int d = degree - oct * 7;
    return st.tonic + 12 * oct + scale[d];
  };
  Writer w;
  w.song.division = w.tpq;
  w.song.tracks.resize(4);
  // Four bars per phrase plus two closing bars; the five letters of Market Morning give 22 bars.
  const int bars = static_cast<int>(st.form.size()) * 4 + 2;
  const std::uint32_t barTicks = static_cast<std::uint32_t>(st.beats * w.tpq);
  const std::uint32_t total = barTicks * bars;
  // Tempo chosen so the whole tune lasts exactly its scheduled time.
  const std::uint32_t uspq = static_cast<std::uint32_t>(std::lround(st.seconds * 1e6 / (st.beats * bars)));
  auto& meta = w.song.tracks[0];
  std::vector<std::uint8_t> title = {0xFF, 0x03, static_cast<std::uint8_t>(st.name.size())};
  title.insert(title.end(), st.name.begin(), st.name.end());
  meta.events.push_back({0, title});
  // Set Tempo meta event: three bytes of microseconds per quarter, most significant byte first.
  meta.events.push_back(
      {0,
       {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(uspq >> 16), static_cast<std::uint8_t>((uspq >> 8) & 255),
        static_cast<std::uint8_t>(uspq & 255)}});
  // Time signature: beats over 4 (the denominator is given as the power of two, 2), 24 MIDI clocks
  // per click, 8 thirty-seconds per quarter.
  meta.events.push_back({0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(st.beats), 2, 24, 8}});
  meta.endTick = total;
  w.Setup(1, 0, st.lead, 100, 70, "Melody");
  w.Setup(2, 1, st.accomp, 72, 44, "Accompaniment");
  w.Setup(3, 2, st.bass, 84, 64, "Bass");
  // Every track is given the full length as its end.
  for (int t = 1; t < 4; ++t) w.song.tracks[t].endTick = total;

  // The motifs are drawn from the seeded Rng in a fixed order, and the melody velocities draw
  // later. Reordering these calls changes every tune.
  Motif main = MakeMotif(rng, st.beats, 4);
  Motif contrast = MakeMotif(rng, st.beats, 4);
  Motif bridge = MakeMotif(rng, st.beats, 4);
  int degree = 4;  // the melody starts on the fifth
  std::uint32_t tick = 0;
  for (std::size_t ph = 0; ph < st.form.size(); ++ph) {
    char kind = st.form[ph];
    bool lastPhrase = ph + 1 == st.form.size();
    // An A that follows another A is a repeat: it plays the full 0-3-4-0 progression and a small
    // variation.
    bool repeatOfA = kind == 'A' && ph > 0 && st.form[ph - 1] == 'A';
    std::vector<int> chords = Progression(kind, st.minor, lastPhrase);
    if (repeatOfA || (kind == 'A' && lastPhrase)) chords = {0, 3, 4, 0};
    if (kind == 'A' && !repeatOfA && !lastPhrase) chords[3] = 4;  // half cadence, answered next time
    const Motif& mo = kind == 'A' ? main : kind == 'B' ? contrast : bridge;
    // B phrases sound two scale degrees higher.
    int lift = (kind == 'B') ? 2 : 0;
    for (int bar = 0; bar < 4; ++bar) {
      int chord = chords[bar];
      std::vector<int> rhythm = mo.rhythm[bar];
      bool cadence = bar == 3;
      // The last bar of a phrase gets a fixed rhythm in eighths: quarter and half in 3/4, two
      // quarters and a half in 4/4.
      if (cadence) rhythm = st.beats == 3 ? std::vector<int>{2, 4} : std::vector<int>{2, 2, 4};
      std::uint32_t t = tick;
      for (std::size_t i = 0; i < rhythm.size(); ++i) {
        if (i == 0) {
          // Strong beat: the chord tone nearest to where the line is.
          int best = degree, bestDist = 99;
          // Searches up to two octaves each way for the nearest root, third or fifth of the chord.
          // The strict < keeps the first hit, so on a tie the lower note wins. With degree 4 over
          // chord 3, candidates 3 and 5 are both one step away, and 3 is chosen.
          for (int o = -14; o <= 14; ++o) {
            int cand = degree + o;
            int rel = ((cand - chord) % 7 + 7) % 7;
            if (rel == 0 || rel == 2 || rel == 4) {
              if (std::abs(o) < bestDist) {
                bestDist = std::abs(o);
                best = cand;
              }
            }
          }
          degree = best;
        } else {
          int step = mo.steps[bar][i];
          if (kind == 'A' && repeatOfA && bar == 1 && i == 1) step = -step;  // a small variation
          degree += step;
        }
        if (cadence && i + 1 == rhythm.size()) {
          // Phrase ends: on the tonic after a full cadence, on the second or fifth before a half one.
          int target = chord == 0 ? 0 : 4;
          while (degree - target > 3) target += 7;
          while (target - degree > 3) target -= 7;
          // With degree 8 on the tonic chord, the target climbs from 0 to 7, which is within 3 of
          // 8, so the phrase ends on the tonic an octave up.
          degree = target;
        }
        // Keeps the melody between degree -1 and degree 10, before the B lift is added.
        degree = std::max(-1, std::min(degree, 10));
        // An eighth is tpq / 2 = 240 ticks; each note is then sounded 20 ticks short of its slot.
        std::uint32_t len = static_cast<std::uint32_t>(rhythm[i] * w.tpq / 2);
        // Velocity is 84..91 on the first note of a bar and 70..77 otherwise, with 4 more in B
        // phrases.
        int vel = (i == 0 ? 84 : 70) + rng.Below(8) + (kind == 'B' ? 4 : 0);
        w.Note(1, 0, t, len - 20, pitch(degree + lift) + 12 * (kind == 'C' ? 0 : 0), vel);
        t += len;
      }
      // Accompaniment and bass for the bar.
      int root = pitch(chord) - 12;
      int third = pitch(chord + 2) - 12, fifth = pitch(chord + 4) - 12;
      // pitch(chord) - 12 already lies between tonic - 12 and tonic - 1. The loop lowers it at
      // most once, so after the +12 the root sits between tonic - 4 and tonic + 7. With tonic 62
      // and chord 4, 57 is not above 57, so the root becomes 69.
      while (root > st.tonic - 5) {
        root -= 12;
        third -= 12;
        fifth -= 12;
      }
      root += 12;
      third += 12;
      fifth += 12;
      int style = st.accompStyle;
      if (kind == 'B' && style == 1) style = 0;  // the contrasting phrase moves the hands differently
      const std::uint32_t beat = static_cast<std::uint32_t>(w.tpq);
      if (style == 0) {
        // Broken chord in eighths: root, fifth, the third an octave up, fifth, repeating, with the
        // first eighth accented.
        const int pattern[4] = {root, fifth, third + 12, fifth};
        for (int e = 0; e < st.beats * 2; ++e)
          w.Note(2, 1, tick + e * beat / 2, beat / 2 - 10, pattern[e % 4], 54 + (e == 0 ? 10 : 0));
      } else if (style == 1) {
        // Waltz: beats 2 onward play third, fifth and upper root together, and the bar's first
        // beat is left to the bass.
        for (int b = 1; b < st.beats; ++b)
          for (int n : {third, fifth, root + 12}) w.Note(2, 1, tick + b * beat, beat - 40, n, 50);
      } else {
        // The chord is held through the bar, with an eighth on the upper third at beat three.
        for (int n : {root, third, fifth}) w.Note(2, 1, tick, barTicks - 30, n, 46);
        w.Note(2, 1, tick + 2 * beat, beat / 2, third + 12, 40);
      }
      int bassNote = root - 12;
      // In 3/4 the bass holds the root for the whole bar. In 4/4 it plays the root for two beats,
      // then the fifth two octaves down for two.
      w.Note(3, 2, tick, (st.beats == 3 ? barTicks : 2 * beat) - 30, bassNote, 80);
      if (st.beats == 4) w.Note(3, 2, tick + 2 * beat, 2 * beat - 30, fifth - 24, 70);
      tick += barTicks;
    }
  }
  // Two closing bars on the tonic chord.
  std::uint32_t end = total - static_cast<std::uint32_t>(w.tpq / 4);
  w.Note(1, 0, tick, end - tick, pitch(0), 72);
  for (int n : {pitch(0) - 12, pitch(2) - 12, pitch(4) - 12}) w.Note(2, 1, tick, end - tick, n, 48);
  w.Note(3, 2, tick, end - tick, pitch(0) - 24, 74);
  return w.song;
}

}  // namespace forge
