// The little signal processing that the sound step does by itself: mixing and looping.
#pragma once

#include <cstddef>
#include <vector>

namespace ringlight::pack {

constexpr int kSampleRate = 44100;

/// Full scale is 1. Stereo is interleaved.
using Samples = std::vector<float>;

std::size_t framesIn(double seconds);

/// Adds `layer` to `mix` from `offset` on, with the layer's peak at `peakDb`.
void addLayer(Samples& mix, Samples layer, std::size_t offset, float peakDb);

/// Cuts `samples` to `size` and adds what rang on past the end to the start, where a loop would have carried it.
void foldIntoLoop(Samples& samples, std::size_t size);

/// Drops the silence at both ends.
void trimSilence(Samples& samples);

/// Brings the last `count` samples down to nothing.
void fadeOut(Samples& samples, std::size_t count);

void amplify(Samples& samples, double gain);

/// Of an amplitude, at least -120 so that silence still compares; and back.
double decibels(double amplitude);
double amplitudeOf(double db);

}  // namespace ringlight::pack
