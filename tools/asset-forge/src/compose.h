#pragma once
// The five background tunes: a melody over a chord progression with a bass line, in a calm old-town
// mood, each in its own key, metre, tempo and instruments.
#include "midi.h"

namespace forge {

// Tune 1..5; its playing time matches the seconds the music schedule gives it.
MidiSong ComposeTune(int number);
// The playing time each tune is written for.
double TuneSeconds(int number);

}  // namespace forge
