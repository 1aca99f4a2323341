#include "pack/sound/levelling.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace ringlight::pack {
namespace {

/// Long enough that a join between sections is not heard as a step.
constexpr double kSectionRampSeconds = 0.2;
/// The limiter sees this far ahead and turns down as smoothly.
constexpr double kLookaheadSeconds = 0.005;
/// It lets go slowly enough not to be heard pumping.
constexpr double kReleaseSeconds = 0.08;
constexpr double kLimiterMarginDb = 0.6;
constexpr int kLevellingRounds = 3;

/// The smallest of `values` over each window of `width` starting at an index, in one pass.
std::vector<double> windowMinimum(const std::vector<double>& values, std::size_t width) {
    std::vector<double> minimum(values.size());
    std::deque<std::size_t> candidates;
    for (std::size_t i = values.size(); i-- > 0;) {
        while (!candidates.empty() && values[candidates.back()] >= values[i]) candidates.pop_back();
        candidates.push_back(i);
        if (candidates.front() >= i + width) candidates.pop_front();
        minimum[i] = values[candidates.front()];
    }
    return minimum;
}

}  // namespace

void removeDc(Samples& samples, int channels) {
    const std::vector<double> means = channelMeans(samples, channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] -= static_cast<float>(means[i % channels]);
}

void levelSections(Samples& samples, int channels, const Sections& sections) {
    if (sections.size() < 2) return;
    const std::vector<double> loudness = sectionLoudness(samples, channels, sections);
    double mean = 0;
    for (double lufs : loudness) mean += lufs / static_cast<double>(loudness.size());

    const std::size_t frames = samples.size() / channels;
    const std::size_t ramp = framesIn(kSectionRampSeconds);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const double gain = amplitudeOf(mean - loudness[i]);
        const double next = amplitudeOf(mean - loudness[(i + 1) % sections.size()]);
        const std::size_t end = i + 1 < sections.size() ? sections[i + 1] : frames;
        const std::size_t rampStart = end - std::min(ramp, end - sections[i]);
        for (std::size_t frame = sections[i]; frame < end; ++frame) {
            // The ramp to the next section's gain lies on this one's tail, since a section starts on its loudest
            // beat and would be heard to swell; the last one leads round to the first.
            const double share =
                frame < rampStart ? 0 : static_cast<double>(frame - rampStart) / static_cast<double>(end - rampStart);
            const double applied = gain + (next - gain) * share;
            for (int channel = 0; channel < channels; ++channel) {
                samples[frame * channels + channel] *= static_cast<float>(applied);
            }
        }
    }
}

void limit(Samples& samples, int channels, double ceilingDb) {
    const std::vector<float> peaks = peakEnvelope(samples, channels);
    const double ceiling = amplitudeOf(ceilingDb - kLimiterMarginDb);
    std::vector<double> wanted(peaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) wanted[i] = peaks[i] > ceiling ? ceiling / peaks[i] : 1.0;

    // Each gain is the mean of the window minima that cover its frame, so it is never above what any of them
    // wanted, and it ramps down over the lookahead instead of jumping.
    const std::size_t width = std::max<std::size_t>(1, framesIn(kLookaheadSeconds));
    const std::vector<double> minimum = windowMinimum(wanted, width);
    const double release = 1 / static_cast<double>(framesIn(kReleaseSeconds));
    double sum = 0;
    double gain = 1;
    for (std::size_t i = 0; i < minimum.size(); ++i) {
        sum += minimum[i];
        if (i >= width) sum -= minimum[i - width];
        const double smooth = sum / static_cast<double>(std::min(i + 1, width));
        gain = std::min(smooth, gain + (1 - gain) * release);
        for (int channel = 0; channel < channels; ++channel)
            samples[i * channels + channel] *= static_cast<float>(gain);
    }
}

void level(Samples& samples, int channels, Measure measure, double lufs) {
    for (int round = 0; round < kLevellingRounds; ++round) {
        const double gain = measure == Measure::Momentary ? momentaryGain(samples, channels, lufs)
                                                          : integratedGain(samples, channels, lufs);
        if (!std::isfinite(gain)) {
            throw std::runtime_error(fmt::format("it is silent: no 400 ms of it is over {} LUFS", kAbsoluteGateLufs));
        }
        amplify(samples, gain);
        limit(samples, channels, kTruePeakCeilingDb);
    }
}

}  // namespace ringlight::pack
