// How loud a clip sounds and how it holds up on small speakers, measured as broadcast loudness meters do: the
// K-weighted loudness of 400 ms blocks, gated over the whole clip, and the peaks between samples.
#pragma once

#include "pack/sound/samples.h"

namespace ringlight::pack {

/// Anything quieter reads as this, so that silence still compares and subtracts.
constexpr double kSilentLufs = -120;
/// A clip with no 400 ms over this is silent: its integrated loudness reads `kSilentLufs`, and it is not levelled.
constexpr double kAbsoluteGateLufs = -70;

/// What the pack step knows of a clip once it is made. Loudness is in LUFS, levels in dB of full scale.
struct Figures {
    /// The loudest 400 ms, which is how loud a short sound seems.
    double momentaryMax = kSilentLufs;
    /// The whole clip, gated; what a listener hears as the level of a tune.
    double integrated = kSilentLufs;
    /// The highest peak between samples, found at four times the rate.
    double truePeak = kSilentLufs;
    /// How much quieter the clip gets when both channels are summed for one speaker, in LU.
    double monoLoss = 0;
    /// Of the two channels: 1 alike, 0 unrelated, -1 opposed.
    double correlation = 1;
    /// The larger mean of a channel.
    double dcOffset = kSilentLufs;
    /// The loudest section of a tune against the quietest, in LU.
    double sectionSpread = 0;
    /// The energy above `kHighBandHz` against all of it, in dB.
    double highBand = kSilentLufs;
    /// A voice line's median pitch, in Hz; 0 for other clips, and for a line with nothing voiced.
    double pitch = 0;
};

constexpr double kHighBandHz = 12000;

/// The frames where a tune's sections start, the first at 0; a clip of one section has none.
using Sections = std::vector<std::size_t>;

Figures measure(const Samples& samples, int channels, const Sections& sections = {});

/// The gated loudness of each section, in order.
std::vector<double> sectionLoudness(const Samples& samples, int channels, const Sections& sections);

/// The gain that brings the loudest 400 ms of the clip to `lufs`; infinite for a silent clip.
double momentaryGain(const Samples& samples, int channels, double lufs);
/// The gain that brings the clip's gated loudness to `lufs`; infinite for a silent clip.
double integratedGain(const Samples& samples, int channels, double lufs);

/// The mean of each channel: its DC offset.
std::vector<double> channelMeans(const Samples& samples, int channels);

/// For each frame, the highest magnitude of any channel on it or between it and the next, four times oversampled.
std::vector<float> peakEnvelope(const Samples& samples, int channels);

}  // namespace ringlight::pack
