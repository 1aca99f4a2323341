// How high a voice speaks, so that the pack step can tell its speakers apart by ear as a listener would.
#pragma once

#include "pack/sound/samples.h"

namespace ringlight::pack {

/// The median fundamental of the voiced stretches of a mono clip, in Hz, or 0 when no stretch of it is voiced.
/// Voicing is found by the clip's own periodicity, not its level alone, so that breath and hiss do not count.
double medianPitch(const Samples& mono);

/// How far apart two pitches are, in half tones: 12 for an octave.
double halfTonesBetween(double hz, double otherHz);

}  // namespace ringlight::pack
