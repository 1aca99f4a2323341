#include "pack/sound/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

namespace ringlight::pack {
namespace {

/// The meters' offset, which makes a full-scale 997 Hz sine read -3.01 LUFS in each of two channels.
constexpr double kLoudnessOffset = -0.691;
constexpr double kBlockSeconds = 0.4;
/// Blocks start every 100 ms, three quarters over the one before.
constexpr int kBlockSteps = 4;
constexpr double kRelativeGateLu = -10;
constexpr int kOversampling = 4;
/// Taps on each side of a point between samples; enough for a tenth of a dB on music.
constexpr int kInterpolationTaps = 8;
/// What it would take to level silence.
constexpr double kSilentGain = std::numeric_limits<double>::infinity();

struct Biquad {
    double b0, b1, b2, a1, a2;
};

/// The two stages of the K-weighting, laid out for any rate from their analogue prototypes: a shelf that lifts
/// what the head lifts above 1.5 kHz, and a high-pass that drops what the ear hardly hears below 40 Hz.
std::array<Biquad, 2> kWeighting() {
    constexpr double kShelfHz = 1681.974450955533;
    constexpr double kShelfDb = 3.999843853973347;
    constexpr double kShelfQ = 0.7071752369554196;
    constexpr double kShelfBandShare = 0.4996667741545416;
    constexpr double kHighPassHz = 38.13547087602444;
    constexpr double kHighPassQ = 0.5003270373238773;

    double k = std::tan(std::numbers::pi * kShelfHz / kSampleRate);
    const double vh = std::pow(10.0, kShelfDb / 20);
    const double vb = std::pow(vh, kShelfBandShare);
    double a0 = 1 + k / kShelfQ + k * k;
    const Biquad shelf = {(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0,
                          (vh - vb * k / kShelfQ + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};
    k = std::tan(std::numbers::pi * kHighPassHz / kSampleRate);
    a0 = 1 + k / kHighPassQ + k * k;
    const Biquad highPass = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kHighPassQ + k * k) / a0};
    return {shelf, highPass};
}

/// An eighth-order Butterworth high-pass, as four biquads: steep enough that the strong low end of speech does not
/// leak into the reading.
std::array<Biquad, 4> highBandPass() {
    constexpr std::array<double, 4> kQs = {0.5097955791041592, 0.6013448869350453, 0.8999762231364156,
                                           2.5629154477415055};
    std::array<Biquad, 4> stages{};
    const double k = std::tan(std::numbers::pi * kHighBandHz / kSampleRate);
    for (std::size_t i = 0; i < kQs.size(); ++i) {
        const double a0 = 1 + k / kQs[i] + k * k;
        stages[i] = {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / kQs[i] + k * k) / a0};
    }
    return stages;
}

/// One channel of `samples`, run through `stages`.
template <std::size_t kStages>
std::vector<double> filtered(const Samples& samples, int channels, int channel,
                             const std::array<Biquad, kStages>& stages) {
    std::vector<double> out;
    out.reserve(samples.size() / channels);
    for (std::size_t i = channel; i < samples.size(); i += channels) out.push_back(samples[i]);
    for (const Biquad& stage : stages) {
        double z1 = 0;
        double z2 = 0;
        for (double& x : out) {
            const double y = stage.b0 * x + z1;
            z1 = stage.b1 * x - stage.a1 * y + z2;
            z2 = stage.b2 * x - stage.a2 * y;
            x = y;
        }
    }
    return out;
}

double energyToLufs(double meanSquare) {
    return meanSquare > 0 ? std::max(kSilentLufs, kLoudnessOffset + 10 * std::log10(meanSquare)) : kSilentLufs;
}

/// The weighted mean square of every block, summed over the channels. A clip shorter than a block is one block,
/// padded with silence, so that a blip reads as quiet as it sounds.
std::vector<double> blockEnergies(const Samples& samples, int channels) {
    const std::size_t frames = samples.size() / channels;
    const std::size_t block = framesIn(kBlockSeconds);
    const std::size_t step = block / kBlockSteps;
    std::vector<double> squares(frames, 0);
    for (int channel = 0; channel < channels; ++channel) {
        const std::vector<double> weighted = filtered(samples, channels, channel, kWeighting());
        for (std::size_t i = 0; i < frames; ++i) squares[i] += weighted[i] * weighted[i];
    }
    std::vector<double> energies;
    for (std::size_t start = 0; start == 0 || start + block <= frames; start += step) {
        const auto from = squares.begin() + static_cast<std::ptrdiff_t>(std::min(start, frames));
        const auto to = squares.begin() + static_cast<std::ptrdiff_t>(std::min(start + block, frames));
        energies.push_back(std::accumulate(from, to, 0.0) / static_cast<double>(block));
    }
    return energies;
}

double gatedLoudness(const std::vector<double>& energies) {
    const auto meanAbove = [&](double gateLufs) {
        double sum = 0;
        std::size_t count = 0;
        for (double energy : energies) {
            if (energyToLufs(energy) <= gateLufs) continue;
            sum += energy;
            ++count;
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    const double ungated = energyToLufs(meanAbove(kAbsoluteGateLufs));
    // Nothing is over the absolute gate: the relative gate, below silence, would let it all back in.
    if (ungated <= kSilentLufs) return kSilentLufs;
    return energyToLufs(meanAbove(ungated + kRelativeGateLu));
}

double integratedLoudness(const Samples& samples, int channels) {
    return gatedLoudness(blockEnergies(samples, channels));
}

double momentaryMax(const Samples& samples, int channels) {
    const std::vector<double> energies = blockEnergies(samples, channels);
    return energyToLufs(*std::ranges::max_element(energies));
}

/// Both channels replaced by their mean, as a phone's one speaker plays a stereo clip.
Samples foldedToMono(const Samples& samples) {
    Samples mono(samples.size());
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) mono[i] = mono[i + 1] = (samples[i] + samples[i + 1]) / 2;
    return mono;
}

double correlation(const Samples& samples) {
    double lr = 0;
    double ll = 0;
    double rr = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        lr += double{samples[i]} * samples[i + 1];
        ll += double{samples[i]} * samples[i];
        rr += double{samples[i + 1]} * samples[i + 1];
    }
    return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1;
}

double dcOffset(const Samples& samples, int channels) {
    double most = 0;
    for (const double mean : channelMeans(samples, channels)) most = std::max(most, std::abs(mean));
    return decibels(most);
}

Samples section(const Samples& samples, int channels, std::size_t from, std::size_t to) {
    const auto at = [&](std::size_t frame) {
        return samples.begin() + static_cast<std::ptrdiff_t>(std::min(frame * channels, samples.size()));
    };
    return {at(from), at(to)};
}

double highBand(const Samples& samples, int channels) {
    double high = 0;
    double all = 0;
    for (int channel = 0; channel < channels; ++channel) {
        for (double x : filtered(samples, channels, channel, highBandPass())) high += x * x;
    }
    for (float x : samples) all += double{x} * x;
    return all > 0 && high > 0 ? 10 * std::log10(high / all) : kSilentLufs;
}

/// The windowed-sinc taps that find the point `phase` of the way from one sample to the next.
std::array<double, 2 * kInterpolationTaps> interpolationTaps(int phase) {
    std::array<double, 2 * kInterpolationTaps> taps{};
    const double offset = static_cast<double>(phase) / kOversampling;
    for (int k = 0; k < 2 * kInterpolationTaps; ++k) {
        const double t = k - kInterpolationTaps + 1 - offset;
        const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kInterpolationTaps);
        taps[k] = sinc * window;
    }
    return taps;
}

}  // namespace

std::vector<double> channelMeans(const Samples& samples, int channels) {
    const std::size_t frames = samples.size() / channels;
    std::vector<double> means(channels, 0);
    for (std::size_t i = 0; i < frames * channels; ++i) means[i % channels] += samples[i];
    for (double& mean : means) mean /= static_cast<double>(std::max<std::size_t>(frames, 1));
    return means;
}

std::vector<float> peakEnvelope(const Samples& samples, int channels) {
    const std::ptrdiff_t frames = static_cast<std::ptrdiff_t>(samples.size()) / channels;
    std::array<std::array<double, 2 * kInterpolationTaps>, kOversampling - 1> taps{};
    for (int phase = 1; phase < kOversampling; ++phase) taps[phase - 1] = interpolationTaps(phase);
    const auto at = [&](std::ptrdiff_t frame, int channel) {
        return frame < 0 || frame >= frames ? 0.0 : double{samples[frame * channels + channel]};
    };

    std::vector<float> envelope(frames, 0);
    for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
        double most = 0;
        for (int channel = 0; channel < channels; ++channel) {
            most = std::max(most, std::abs(at(frame, channel)));
            for (const auto& phaseTaps : taps) {
                double sum = 0;
                for (int k = 0; k < 2 * kInterpolationTaps; ++k) {
                    sum += phaseTaps[k] * at(frame + k - kInterpolationTaps + 1, channel);
                }
                most = std::max(most, std::abs(sum));
            }
        }
        envelope[frame] = static_cast<float>(most);
    }
    return envelope;
}

std::vector<double> sectionLoudness(const Samples& samples, int channels, const Sections& sections) {
    std::vector<double> loudness;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::size_t end = i + 1 < sections.size() ? sections[i + 1] : samples.size() / channels;
        loudness.push_back(integratedLoudness(section(samples, channels, sections[i], end), channels));
    }
    return loudness;
}

Figures measure(const Samples& samples, int channels, const Sections& sections) {
    Figures figures;
    if (samples.empty()) return figures;
    figures.momentaryMax = momentaryMax(samples, channels);
    figures.integrated = integratedLoudness(samples, channels);
    const std::vector<float> envelope = peakEnvelope(samples, channels);
    figures.truePeak = decibels(*std::ranges::max_element(envelope));
    if (channels == 2) {
        figures.monoLoss = figures.integrated - integratedLoudness(foldedToMono(samples), channels);
        figures.correlation = correlation(samples);
    }
    figures.dcOffset = dcOffset(samples, channels);
    if (!sections.empty()) {
        const auto [quietest, loudest] = std::ranges::minmax(sectionLoudness(samples, channels, sections));
        figures.sectionSpread = loudest - quietest;
    }
    figures.highBand = highBand(samples, channels);
    return figures;
}

double momentaryGain(const Samples& samples, int channels, double lufs) {
    const double loudest = momentaryMax(samples, channels);
    return loudest > kAbsoluteGateLufs ? amplitudeOf(lufs - loudest) : kSilentGain;
}

double integratedGain(const Samples& samples, int channels, double lufs) {
    const double loudness = integratedLoudness(samples, channels);
    return loudness > kSilentLufs ? amplitudeOf(lufs - loudness) : kSilentGain;
}

}  // namespace ringlight::pack
