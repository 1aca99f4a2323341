#include "pack/sound/pitch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ringlight::pack {
namespace {

/// Below a deep man's voice and above a child's shriek.
constexpr double kLowestHz = 70;
constexpr double kHighestHz = 600;
constexpr double kWindowSeconds = 0.03;
constexpr double kHopSeconds = 0.01;
/// A frame this far under the loudest is a pause, whatever its period.
constexpr double kQuietestBelowLoudestDb = -30;
/// How unlike itself a period later a frame may be and still count as voiced, as a share of its mean difference:
/// loose enough to keep a syllable whose pitch glides, which a strict bound drops and so biases the median.
constexpr double kAperiodicityThreshold = 0.3;

/// The period of the frame at `start`, in samples, found as the first clear dip of the cumulative mean normalised
/// difference of the frame against itself moved on; none when it has no dip deep enough.
std::optional<double> periodAt(const Samples& mono, std::size_t start, std::size_t window, std::size_t shortest,
                               std::size_t longest) {
    std::vector<double> difference(longest + 2, 0);
    for (std::size_t lag = 1; lag < difference.size(); ++lag) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            const double step = double{mono[i]} - mono[i + lag];
            sum += step * step;
        }
        difference[lag] = sum;
    }
    double running = 0;
    std::vector<double> normalised(difference.size(), 1);
    for (std::size_t lag = 1; lag < difference.size(); ++lag) {
        running += difference[lag];
        normalised[lag] = running > 0 ? difference[lag] * static_cast<double>(lag) / running : 1;
    }
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        if (normalised[lag] >= kAperiodicityThreshold) continue;
        while (lag + 1 <= longest && normalised[lag + 1] < normalised[lag]) ++lag;
        // A parabola through the dip and its neighbours finds the period between samples.
        const double before = normalised[lag - 1];
        const double at = normalised[lag];
        const double after = normalised[lag + 1];
        const double curve = before - 2 * at + after;
        return static_cast<double>(lag) + (curve > 0 ? (before - after) / (2 * curve) : 0);
    }
    return std::nullopt;
}

double meanSquare(const Samples& mono, std::size_t start, std::size_t window) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += double{mono[i]} * mono[i];
    return sum / static_cast<double>(window);
}

}  // namespace

double medianPitch(const Samples& mono) {
    const std::size_t window = framesIn(kWindowSeconds);
    const std::size_t hop = framesIn(kHopSeconds);
    const auto shortest = static_cast<std::size_t>(kSampleRate / kHighestHz);
    const auto longest = static_cast<std::size_t>(kSampleRate / kLowestHz);
    const std::size_t span = window + longest + 2;
    if (mono.size() < span) return 0;

    std::vector<std::size_t> starts;
    double loudest = 0;
    for (std::size_t start = 0; start + span <= mono.size(); start += hop) {
        starts.push_back(start);
        loudest = std::max(loudest, meanSquare(mono, start, window));
    }
    const double quietest = loudest * std::pow(10.0, kQuietestBelowLoudestDb / 10);
    std::vector<double> pitches;
    for (const std::size_t start : starts) {
        if (meanSquare(mono, start, window) < quietest) continue;
        if (const auto period = periodAt(mono, start, window, shortest, longest)) {
            pitches.push_back(kSampleRate / *period);
        }
    }
    if (pitches.empty()) return 0;
    const auto middle = pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2);
    std::ranges::nth_element(pitches, middle);
    return *middle;
}

double halfTonesBetween(double hz, double otherHz) {
    constexpr double kHalfTonesInOctave = 12;
    return kHalfTonesInOctave * std::abs(std::log2(hz / otherHz));
}

}  // namespace ringlight::pack
