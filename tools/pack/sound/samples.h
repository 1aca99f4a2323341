// The little signal processing that the sound step does by itself: mixing, looping and levelling.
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

/// Sets the level of the loudest `window` samples to `rmsDb`, or as near as leaves headroom for mixing.
/// Throws std::runtime_error on silence.
void setLoudness(Samples& samples, std::size_t window, float rmsDb);

}  // namespace ringlight::pack
