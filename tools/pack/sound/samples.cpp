/*
 * Mixes, loops, trims and fades clips in place, with levels given in dB and turned into factors by
 * amplitudeOf. Layering and trimming measure the peak first and throw std::runtime_error when it
 * is under -80 dB. Offsets, sizes and counts are in single samples, not frames.
 */
#include "pack/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ringlight::pack {
namespace {

constexpr float kSilenceDb = -80;
constexpr float kTrimBelowPeakDb = -42;

float audiblePeak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < static_cast<float>(amplitudeOf(kSilenceDb))) throw std::runtime_error("it is silent");
    return peak;
}

}  // namespace

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

double decibels(double amplitude) {
    constexpr double kFloorDb = -120;
    return amplitude > 0 ? std::max(kFloorDb, 20 * std::log10(amplitude)) : kFloorDb;
}

double amplitudeOf(double db) {
    return std::pow(10.0, db / 20);
}

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

void addLayer(Samples& mix, Samples layer, std::size_t offset, float peakDb) {
    // Throws on a silent layer before the mix is touched.
    amplify(layer, amplitudeOf(peakDb) / audiblePeak(layer));
    mix.resize(std::max(mix.size(), offset + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[offset + i] += layer[i];
}

void foldIntoLoop(Samples& samples, std::size_t size) {
    // The modulo wraps a tail longer than the loop: with size 4, sample 9 lands on 1. Size must be
    // above 0 unless samples is empty.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void trimSilence(Samples& samples) {
    const float floor = audiblePeak(samples) * static_cast<float>(amplitudeOf(kTrimBelowPeakDb));
    const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
    // The peak itself exceeds the floor, so trimming never empties the clip.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

void fadeOut(Samples& samples, std::size_t count) {
    for (std::size_t i = 0; i < std::min(count, samples.size()); ++i) {
        // With count 4, the last samples get 0.75, 0.5, 0.25 and 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace ringlight::pack
