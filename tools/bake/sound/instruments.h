#pragma once

#include "bake/sound/signal.h"

/// Each plays one MIDI note, held for some seconds, and rings on a little after.
namespace wd::Instruments {

using Melodic = Signal (*)(float note, float seconds);

Signal Bass(float note, float seconds);
Signal Pad(float note, float seconds);
Signal Pluck(float note, float seconds);
Signal Bell(float note, float seconds);
Signal Brass(float note, float seconds);
Signal Whistle(float note, float seconds);
Signal Overdrive(float note, float seconds);

Signal Kick();
Signal Snare();
Signal Hat();
Signal OpenHat();
Signal Cymbal();

}  // namespace wd::Instruments
