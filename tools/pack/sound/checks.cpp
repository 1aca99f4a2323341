/*
 * Holds the measured figures of the clips against fixed limits and describes each breach in a line
 * of text. mixFaults first has the voice lines judged together, as the distance between speakers
 * is no property of one clip, and then goes through the clips one by one, with extra checks for
 * tunes. Faults collect in one vector, so a run reports them all instead of stopping at the first.
 * The loudness limit follows from the voices in the same list, so the list must hold the whole
 * mix.
 */
#include "pack/sound/checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "pack/sound/levelling.h"
#include "pack/sound/pitch.h"

namespace ringlight::pack {
namespace {

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 1, 2, 4 and 9
// give 3; no values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double voicesMedian(const std::vector<MeasuredClip>& clips) {
    std::vector<double> loudness;
    for (const MeasuredClip& clip : clips) {
        // The loudest moment, which is also what mixFaults compares with this median.
        if (clip.kind == ClipKind::Voice) loudness.push_back(clip.figures.momentaryMax);
    }
    return median(std::move(loudness));
}

// One voice and its lines. The pointers lead into the caller's clips, which must stay where they
// are while a Speaker is in use.
struct Speaker {
    std::string name;
    std::vector<const MeasuredClip*> lines;
    /// The median of her lines' medians, so that one line spoken high or low does not move her.
    double pitch = 0;
};

/// The streamer first, then the guests in the order they first speak.
std::vector<Speaker> speakersOf(const std::vector<MeasuredClip>& clips) {
    // The one entry to begin with has an empty name, which stands for the streamer. It is there
    // even if she has no lines, and its pitch is then 0.
    std::vector<Speaker> speakers = {{}};
    for (const MeasuredClip& clip : clips) {
        // A pitch of 0 or less means that none was found. Such a line would drag the median down,
        // so it is left out here and reported by checkVoices.
        if (clip.kind != ClipKind::Voice || clip.figures.pitch <= 0) continue;
        auto speaker = std::ranges::find(speakers, clip.speaker, &Speaker::name);
        // The insertion may move the vector's elements, so the iterator is taken from its result.
        if (speaker == speakers.end()) speaker = speakers.insert(speakers.end(), {clip.speaker});
        speaker->lines.push_back(&clip);
    }
    for (Speaker& speaker : speakers) {
        std::vector<double> pitches;
        pitches.reserve(speaker.lines.size());
        for (const MeasuredClip* line : speaker.lines) pitches.push_back(line->figures.pitch);
        // Lines at 200, 210 and 330 Hz give 210, where a mean would give about 247.
        speaker.pitch = median(std::move(pitches));
    }
    return speakers;
}

std::string nameOf(const Speaker& speaker) {
    return speaker.name.empty() ? "the streamer" : speaker.name;
}

void checkVoices(const std::vector<MeasuredClip>& clips, std::vector<std::string>& faults) {
    for (const MeasuredClip& clip : clips) {
        if (clip.kind == ClipKind::Voice && clip.figures.pitch <= 0) {
            faults.push_back(fmt::format("{} has nothing voiced to measure its pitch by", clip.name));
        }
    }
    const std::vector<Speaker> speakers = speakersOf(clips);
    for (const Speaker& guest : speakers) {
        // The streamer is the reference and gets no faults of her own here. Two guests who are too
        // close are met once from each side, so the lines of both are named.
        if (guest.name.empty()) continue;
        for (const Speaker& other : speakers) {
            // A streamer without lines has no pitch to compare with.
            if (&other == &guest || other.lines.empty()) continue;
            const double apart = halfTonesBetween(guest.pitch, other.pitch);
            // 200 Hz and 220 Hz are about 1.7 half tones apart and too close; 200 Hz and 225 Hz,
            // at about 2.04, pass.
            if (apart >= kLeastVoicesApartHalfTones) continue;
            for (const MeasuredClip* line : guest.lines) {
                faults.push_back(
                    fmt::format("{} speaks as {} at {:.0f} Hz, {:.1f} half tones from {}'s {:.0f} Hz, "
                                "under {}",
                                line->name, guest.name, guest.pitch, apart, nameOf(other), other.pitch,
                                kLeastVoicesApartHalfTones));
            }
        }
    }
}

// Adds the faults that only a tune can have. The correlation has no limit of its own: it is
// printed to help explain a loss in mono.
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
    // Taken once over the whole list, before any clip is compared with it.
    const double voices = voicesMedian(clips);
    checkVoices(clips, faults);
    for (const MeasuredClip& clip : clips) {
        const Figures& figures = clip.figures;
        if (figures.truePeak > kTruePeakCeilingDb) {
            faults.push_back(
                fmt::format("{} peaks at {:.1f} dBTP, over {}", clip.name, figures.truePeak, kTruePeakCeilingDb));
        }
        // Decibels below full scale are negative, so an offset of -50 is over the limit of -60 and
        // one of -70 is within it.
        if (figures.dcOffset > kMostDcOffsetDb) {
            faults.push_back(fmt::format("{} is offset by {:.1f} dBFS of DC, over {}", clip.name, figures.dcOffset,
                                         kMostDcOffsetDb));
        }
        if (clip.kind == ClipKind::Tune) {
            checkTune(clip, faults);
            // Tunes are levelled to a target of their own by integrated loudness, so the
            // comparison with the voices does not apply to them.
            continue;
        }
        // With the voices at -16, a clip at -14.5 is 1.5 LU above and at fault, while one at -15
        // just passes. A clip that is too quiet is not reported.
        if (figures.momentaryMax > voices + kMostAboveVoicesLu) {
            faults.push_back(fmt::format("{} is {:.1f} LU louder than the voices' median, over {}", clip.name,
                                         figures.momentaryMax - voices, kMostAboveVoicesLu));
        }
        // The share is in decibels too, so a muffled line at -60 falls under the limit of -52 and
        // one at -40 passes.
        if (clip.kind == ClipKind::Voice && figures.highBand < kLeastVoiceHighBandDb) {
            faults.push_back(fmt::format("{} has {:.1f} dB of its energy above {} Hz, under {}", clip.name,
                                         figures.highBand, kHighBandHz, kLeastVoiceHighBandDb));
        }
    }
    return faults;
}

// fmt prints the shortest digits that read back as the same number, so figures from the cache are
// judged exactly like fresh ones. The order of the fields must match figuresFrom, as the text
// carries no names.
std::string toText(const Figures& figures) {
    return fmt::format("{} {} {} {} {} {} {} {} {}", figures.momentaryMax, figures.integrated, figures.truePeak,
                       figures.monoLoss, figures.correlation, figures.dcOffset, figures.sectionSpread, figures.highBand,
                       figures.pitch);
}

// Reads by position alone, so a new or moved field has to change here and in toText together, and
// text kept from before would then be misread.
Figures figuresFrom(const std::string& text) {
    Figures figures;
    std::istringstream fields(text);
    fields >> figures.momentaryMax >> figures.integrated >> figures.truePeak >> figures.monoLoss >>
        figures.correlation >> figures.dcOffset >> figures.sectionSpread >> figures.highBand >> figures.pitch;
    return figures;
}

}  // namespace ringlight::pack
