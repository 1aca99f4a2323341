#include "pack/sound/checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "pack/sound/levelling.h"

namespace ringlight::pack {
namespace {

double voicesMedian(const std::vector<MeasuredClip>& clips) {
    std::vector<double> loudness;
    for (const MeasuredClip& clip : clips) {
        if (clip.kind == ClipKind::Voice) loudness.push_back(clip.figures.momentaryMax);
    }
    if (loudness.empty()) return 0;
    std::ranges::sort(loudness);
    const std::size_t middle = loudness.size() / 2;
    return loudness.size() % 2 == 1 ? loudness[middle] : (loudness[middle - 1] + loudness[middle]) / 2;
}

void checkTune(const MeasuredClip& clip, std::vector<std::string>& faults) {
    const Figures& figures = clip.figures;
    if (figures.monoLoss > kMostMonoLossLu) {
        faults.push_back(
            fmt::format("{} loses {:.1f} LU summed to one speaker, over {} (its channels correlate at "
                        "{:.2f})",
                        clip.name, figures.monoLoss, kMostMonoLossLu, figures.correlation));
    }
    if (figures.sectionSpread > kMostSectionSpreadLu) {
        faults.push_back(fmt::format("{} has sections {:.1f} LU apart, over {}", clip.name, figures.sectionSpread,
                                     kMostSectionSpreadLu));
    }
}

}  // namespace

std::vector<std::string> mixFaults(const std::vector<MeasuredClip>& clips) {
    std::vector<std::string> faults;
    const double voices = voicesMedian(clips);
    for (const MeasuredClip& clip : clips) {
        const Figures& figures = clip.figures;
        if (figures.truePeak > kTruePeakCeilingDb) {
            faults.push_back(
                fmt::format("{} peaks at {:.1f} dBTP, over {}", clip.name, figures.truePeak, kTruePeakCeilingDb));
        }
        if (figures.dcOffset > kMostDcOffsetDb) {
            faults.push_back(fmt::format("{} is offset by {:.1f} dBFS of DC, over {}", clip.name, figures.dcOffset,
                                         kMostDcOffsetDb));
        }
        if (clip.kind == ClipKind::Tune) {
            checkTune(clip, faults);
            continue;
        }
        if (figures.momentaryMax > voices + kMostAboveVoicesLu) {
            faults.push_back(fmt::format("{} is {:.1f} LU louder than the voices' median, over {}", clip.name,
                                         figures.momentaryMax - voices, kMostAboveVoicesLu));
        }
        if (clip.kind == ClipKind::Voice && figures.highBand < kLeastVoiceHighBandDb) {
            faults.push_back(fmt::format("{} has {:.1f} dB of its energy above {} Hz, under {}", clip.name,
                                         figures.highBand, kHighBandHz, kLeastVoiceHighBandDb));
        }
    }
    return faults;
}

std::string toText(const Figures& figures) {
    return fmt::format("{} {} {} {} {} {} {} {}", figures.momentaryMax, figures.integrated, figures.truePeak,
                       figures.monoLoss, figures.correlation, figures.dcOffset, figures.sectionSpread,
                       figures.highBand);
}

Figures figuresFrom(const std::string& text) {
    Figures figures;
    std::istringstream fields(text);
    fields >> figures.momentaryMax >> figures.integrated >> figures.truePeak >> figures.monoLoss >>
        figures.correlation >> figures.dcOffset >> figures.sectionSpread >> figures.highBand;
    return figures;
}

}  // namespace ringlight::pack
