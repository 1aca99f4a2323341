// Sets how loud a clip is: by how loud it sounds, with a limiter, not a clipper, keeping its peaks in bounds.
#pragma once

#include "pack/sound/loudness.h"

namespace ringlight::pack {

/// Below this between samples, so that a phone's converter never clips; the limiter leaves a margin for the
/// encoder, which moves peaks a little.
constexpr double kTruePeakCeilingDb = -1;

/// Takes each channel's mean away. Subtracting a constant keeps a loop seamless.
void removeDc(Samples& samples, int channels);

/// Brings every section of a loop to the sections' mean loudness, with short ramps before the joins, the last one
/// leading round to the first.
void levelSections(Samples& samples, int channels, const Sections& sections);

/// Holds the true peak under `ceilingDb` by turning down a few milliseconds around each peak that would pass it.
void limit(Samples& samples, int channels, double ceilingDb);

enum class Measure { Momentary, Integrated };

/// Brings the clip's loudness to `lufs` by `measure`, then limits it; and once more, for what the limiter took.
/// Throws std::runtime_error on a silent clip.
void level(Samples& samples, int channels, Measure measure, double lufs);

}  // namespace ringlight::pack
