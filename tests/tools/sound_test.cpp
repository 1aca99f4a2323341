#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include "engine/audio/audio_clip.h"

#include "pack/sound/checks.h"
#include "pack/sound/clips.h"
#include "pack/sound/levelling.h"
#include "pack/sound/samples.h"
#include "pack/sound/studio.h"

namespace ringlight::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:melody\n";

/// One second of a sine in each of `channels`, the last one multiplied by `lastChannel`.
Samples sine(double hz, double db, int channels, double phase = 0, float lastChannel = 1) {
    Samples samples;
    for (int i = 0; i < kSampleRate; ++i) {
        const auto value =
            static_cast<float>(amplitudeOf(db) * std::sin(2 * std::numbers::pi * hz * i / kSampleRate + phase));
        for (int channel = 0; channel < channels; ++channel) {
            samples.push_back(channel == channels - 1 ? value * lastChannel : value);
        }
    }
    return samples;
}

TEST(PackSound, ATuneIsAsLongAsItsBarsAndItsTailRingsOnAtTheStart) {
    EXPECT_EQ(AudioClip("tune", renderTune(kHeader + "CDEF | G4 |\n")).length(), 4);

    Samples samples = {1, 2, 3, 10, 20};
    foldIntoLoop(samples, 3);
    EXPECT_THAT(samples, testing::ElementsAre(11, 22, 3));
}

TEST(PackSound, AFaultySourceIsRefusedWithTheReason) {
    EXPECT_THAT([] { renderTune(kHeader + "CDEF | GAB | c4 |\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Bar")));
    const std::pair<std::string, std::string> recipes[] = {
        {"", "silent"},
        {"<Hum/>", "unknown layer <Hum>"},
        {"<Synth>0.1 sine 440 gain 6</Synth>", "clipped"},
        {"<Synth>0.1 sine 440 ; true</Synth>", "sox failed"},
    };
    for (const auto& recipe : recipes) {
        EXPECT_THAT([&] { renderRecipe("<Clip>" + recipe.first + "</Clip>"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(recipe.second)));
    }
}

TEST(PackSound, TheMeterReadsLoudnessPeaksAndPhaseAsBroadcastMetersDo) {
    // A 997 Hz sine at full scale reads -3.01 LUFS in one channel; the same in two channels adds up.
    const Figures mono = measure(sine(997, -20, 1), 1);
    EXPECT_NEAR(mono.momentaryMax, -23.01, 0.05);
    EXPECT_NEAR(mono.integrated, -23.01, 0.05);
    const Figures alike = measure(sine(997, -20, 2), 2);
    EXPECT_NEAR(alike.integrated, -20.0, 0.05);
    EXPECT_NEAR(alike.monoLoss, 0, 0.01);
    const Figures opposed = measure(sine(997, -20, 2, 0, -1), 2);
    EXPECT_NEAR(opposed.correlation, -1, 0.01);
    EXPECT_GT(opposed.monoLoss, 60);

    // At a quarter of the rate, 45 degrees out, every sample misses the crest by 3 dB.
    const Samples offBeat = sine(kSampleRate / 4.0, -6, 1, std::numbers::pi / 4);
    EXPECT_NEAR(decibels(*std::ranges::max_element(offBeat)), -9.01, 0.05);
    EXPECT_NEAR(measure(offBeat, 1).truePeak, -6, 0.2);

    EXPECT_GT(measure(sine(14000, -20, 1), 1).highBand, -1);
    EXPECT_LT(measure(sine(4000, -20, 1), 1).highBand, -60);
}

TEST(PackSound, LevellingReachesItsLoudnessAndTheLimiterHoldsTheTruePeak) {
    // A low blip and a bright hiss, far apart in raw level, come out equally loud.
    for (Samples samples : {sine(110, -30, 1), sine(6000, -3, 1)}) {
        samples.resize(framesIn(0.15));
        level(samples, 1, Measure::Momentary, -16);
        EXPECT_NEAR(measure(samples, 1).momentaryMax, -16, 0.3);
    }
    // Loud enough that the peaks would pass full scale: the limiter takes them, the loudness holds.
    Samples loud = sine(220, -12, 2);
    for (std::size_t i = 0; i < loud.size(); i += kSampleRate / 4) loud[i] = 1.5f;
    level(loud, 2, Measure::Integrated, -14);
    const Figures figures = measure(loud, 2);
    EXPECT_LE(figures.truePeak, kTruePeakCeilingDb);
    EXPECT_NEAR(figures.integrated, -14, 0.5);
}

TEST(PackSound, ATunesSectionsComeOutEvenAndFreeOfDc) {
    const std::string abc = kHeader +
                            "%%MIDI program 0\n%%MIDI control 7 127\nc2 e2 | g2 c'2 |\n"
                            "%%MIDI program 0\n%%MIDI control 7 30\nc2 e2 | g2 c'2 |\n";
    const Sections sections = tuneSections(abc);
    ASSERT_EQ(sections, (Sections{0, framesIn(4)}));
    const Figures figures = measure(Studio().decode(renderTune(abc), 2), 2, sections);
    EXPECT_LT(figures.sectionSpread, kMostSectionSpreadLu);
    EXPECT_NEAR(figures.integrated, -18, 0.5);
    EXPECT_LT(figures.dcOffset, kMostDcOffsetDb);
}

TEST(PackSound, HerVoiceIsFullBand) {
    const Figures figures = measure(Studio().decode(renderRecipe("<Clip><Say>So *pretty*!</Say></Clip>"), 1), 1);
    EXPECT_GT(figures.highBand, kLeastVoiceHighBandDb);
    EXPECT_NEAR(figures.momentaryMax, -16, 0.5);
}

TEST(PackSound, TheMixChecksNameEachClipThatFallsShort) {
    const Figures voice = {.momentaryMax = -16, .truePeak = -3, .dcOffset = -90, .highBand = -30};
    const Figures tune = {.momentaryMax = -12, .integrated = -18, .truePeak = -2, .dcOffset = -90};
    const std::vector<MeasuredClip> fine = {
        {"hello", ClipKind::Voice, voice}, {"bye", ClipKind::Voice, voice}, {"tune", ClipKind::Tune, tune}};
    EXPECT_THAT(mixFaults(fine), testing::IsEmpty());

    const auto with = [](Figures figures, auto change) {
        change(figures);
        return figures;
    };
    const std::tuple<ClipKind, Figures, std::string> faults[] = {
        {ClipKind::Tune, with(tune, [](Figures& f) { f.monoLoss = 1.5; }), "loses 1.5 LU summed to one speaker"},
        {ClipKind::Tune, with(tune, [](Figures& f) { f.sectionSpread = 2; }), "sections 2.0 LU apart"},
        {ClipKind::Tune, with(tune, [](Figures& f) { f.truePeak = -0.4; }), "peaks at -0.4 dBTP"},
        {ClipKind::Effect, with(voice, [](Figures& f) { f.dcOffset = -50; }), "offset by -50.0 dBFS"},
        {ClipKind::Effect, with(voice, [](Figures& f) { f.momentaryMax = -14.5; }), "1.5 LU louder than the voices"},
        {ClipKind::Voice, with(voice, [](Figures& f) { f.highBand = -70; }), "above 12000 Hz"},
    };
    for (const auto& [kind, figures, reason] : faults) {
        std::vector<MeasuredClip> clips = fine;
        clips.push_back({"faulty", kind, figures});
        EXPECT_THAT(mixFaults(clips), testing::ElementsAre(testing::AllOf(HasSubstr("faulty"), HasSubstr(reason))));
    }
}

TEST(PackSound, FiguresKeepInTheCache) {
    const Figures figures = measure(sine(440, -10, 2, 0, 0.5f), 2);
    EXPECT_EQ(toText(figuresFrom(toText(figures))), toText(figures));
}

}  // namespace
}  // namespace ringlight::pack
