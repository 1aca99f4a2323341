/*
 * Checks the sound tools of the pack step on signals whose right answers can be worked out by
 * hand, and on short tunes and spoken lines rendered for the purpose. Sines and stepped tones go
 * through the meter, the leveller and the pitch tracker. Rendered recipes and tunes are decoded
 * and measured the same way. The figures that come out feed the checks of the whole mix, which
 * answer with a list of faults, empty when all is well.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include "engine/audio/audio_clip.h"

#include "pack/sound/checks.h"
#include "pack/sound/clips.h"
#include "pack/sound/levelling.h"
#include "pack/sound/pitch.h"
#include "pack/sound/samples.h"
#include "pack/sound/studio.h"

namespace ringlight::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// At 120 quarter notes a minute a beat lasts half a second, so a full bar of 4/4 lasts two.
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

/// A voice line as the pack step makes it, and what the pack step measures of it.
struct Line {
    Samples samples;
    MeasuredClip clip;
};

// The words are the same for every line, so two lines differ only by their attributes. An empty
// speaker stands for the streamer.
Line spoken(const std::string& name, const std::string& sayAttributes, const std::string& speaker = "") {
    Line line;
    line.samples = Studio().decode(renderRecipe("<Clip><Say " + sayAttributes + ">Shall we *dance*?</Say></Clip>"), 1);
    line.clip = {name, ClipKind::Voice, measure(line.samples, 1), speaker};
    // The pitch is found by a tracker of its own and added to the measured figures, where the mix
    // checks look for it.
    line.clip.figures.pitch = medianPitch(line.samples);
    return line;
}

/// The root mean square frequency of a clip, from the energy of its slope against its own: it rises with the
/// formants, whatever the level.
double brightness(const Samples& samples) {
    double slope = 0;
    double level = 0;
    // A slope needs the sample before, so the sums start at the second one.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        slope += std::pow(double{samples[i]} - samples[i - 1], 2);
        level += std::pow(double{samples[i]}, 2);
    }
    // For a sine of frequency f well below the sample rate the root comes to about 2 pi f / rate,
    // so this scaling gives back f in Hz.
    return std::sqrt(slope / level) * kSampleRate / (2 * std::numbers::pi);
}

TEST(PackSound, ATuneIsAsLongAsItsBarsAndItsTailRingsOnAtTheStart) {
    // Two bars of four beats at half a second each make 4 s; the ringing after the last note must
    // not lengthen the clip.
    EXPECT_EQ(AudioClip("tune", renderTune(kHeader + "CDEF | G4 |\n")).length(), 4);

    Samples samples = {1, 2, 3, 10, 20};
    // What lies past the first 3 samples is added to the start: 1 + 10 and 2 + 20, with the third
    // left as it was.
    foldIntoLoop(samples, 3);
    EXPECT_THAT(samples, testing::ElementsAre(11, 22, 3));
}

TEST(PackSound, AFaultySourceIsRefusedWithTheReason) {
    // The middle bar holds three beats where the metre asks for four.
    EXPECT_THAT([] { renderTune(kHeader + "CDEF | GAB | c4 |\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Bar")));
    // In the last recipe the semicolon has to reach sox as an argument. A shell would end the
    // command there and run `true`, which succeeds, and no error would be seen.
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
    // The -20 dB sine loses the 3.01 dB named above. As its level never changes, its loudest
    // moment and its whole length read the same.
    EXPECT_NEAR(mono.momentaryMax, -23.01, 0.05);
    EXPECT_NEAR(mono.integrated, -23.01, 0.05);
    const Figures alike = measure(sine(997, -20, 2), 2);
    // A second equal channel doubles the energy, which adds 3.01 dB and brings -23.01 to -20.0.
    EXPECT_NEAR(alike.integrated, -20.0, 0.05);
    EXPECT_NEAR(alike.monoLoss, 0, 0.01);
    // The second channel is the first turned over, so summed to one speaker they cancel almost
    // wholly.
    const Figures opposed = measure(sine(997, -20, 2, 0, -1), 2);
    EXPECT_NEAR(opposed.correlation, -1, 0.01);
    EXPECT_GT(opposed.monoLoss, 60);

    // At a quarter of the rate, 45 degrees out, every sample misses the crest by 3 dB.
    const Samples offBeat = sine(kSampleRate / 4.0, -6, 1, std::numbers::pi / 4);
    EXPECT_NEAR(decibels(*std::ranges::max_element(offBeat)), -9.01, 0.05);
    EXPECT_NEAR(measure(offBeat, 1).truePeak, -6, 0.2);

    // The band is given relative to the whole: a tone inside it reads close to 0 dB, and one far
    // below it next to nothing.
    EXPECT_GT(measure(sine(14000, -20, 1), 1).highBand, -1);
    EXPECT_LT(measure(sine(4000, -20, 1), 1).highBand, -60);
}

/// A 1 kHz sine on both channels that holds each level, in dBFS, for its seconds.
Samples steps(const std::vector<std::pair<double, double>>& levels, double hz = 1000) {
    Samples samples;
    // The count of frames runs on from one level to the next, so the sine keeps its phase and only
    // its level jumps.
    std::size_t frame = 0;
    for (const auto& [seconds, db] : levels) {
        for (const std::size_t end = frame + framesIn(seconds); frame < end; ++frame) {
            const auto value =
                static_cast<float>(amplitudeOf(db) * std::sin(2 * std::numbers::pi * hz * frame / kSampleRate));
            samples.insert(samples.end(), {value, value});
        }
    }
    return samples;
}

TEST(PackSound, TheMeterPassesTheBroadcastMetersMinimumTests) {
    // EBU Tech 3341's tones: only the gates read the two-level ones right, each at -23.0 LUFS integrated.
    const std::pair<std::string, std::vector<std::pair<double, double>>> cases[] = {
        {"-23 dBFS", {{20, -23}}},
        {"quieter ends, under the relative gate", {{10, -36}, {60, -23}, {10, -36}}},
        {"near-silent ends, under the absolute gate", {{10, -72}, {10, -36}, {60, -23}, {10, -36}, {10, -72}}},
        {"a louder middle, all over the relative gate", {{20, -26}, {20.1, -20}, {20, -26}}},
    };
    // Without the relative gate the second case would read about -24.2. In the last case nothing
    // is gated: 40 s at -26 and 20.1 s at -20 have a mean energy of about 0.00502, which is -23.0
    // dB.
    for (const auto& [name, levels] : cases) EXPECT_NEAR(measure(steps(levels), 2).integrated, -23, 0.1) << name;
    EXPECT_NEAR(measure(steps({{20, -23}}), 2).momentaryMax, -23, 0.1);
    EXPECT_NEAR(measure(steps({{20, -33}}), 2).integrated, -33, 0.1);

    // The high-pass takes 9 dB off a 30 Hz hum, and a 200 ms burst fills half of the loudest 400 ms.
    EXPECT_NEAR(measure(steps({{20, -23}}, 30), 2).integrated, -32.0, 0.2);
    // Half of the window at -23 and half at next to nothing is half the energy, 3 dB down, hence
    // -26.
    EXPECT_NEAR(measure(steps({{1, -120}, {0.2, -23}, {1, -120}}), 2).momentaryMax, -26.0, 0.1);
}

// The tone reads about -75 LUFS and the absolute gate is at -70, so no block is left to average.
// Levelling has to refuse it by either measure, as there is no loudness to work a gain from.
TEST(PackSound, AClipWithNothingOverTheAbsoluteGateIsSilentAndNotLevelled) {
    Samples quiet = steps({{5, -75}});
    EXPECT_EQ(measure(quiet, 2).integrated, kSilentLufs);
    for (const Measure by : {Measure::Momentary, Measure::Integrated}) {
        EXPECT_THAT([&] { level(quiet, 2, by, -16); }, ThrowsMessage<std::runtime_error>(HasSubstr("silent")));
    }
}

TEST(PackSound, LevellingReachesItsLoudnessAndTheLimiterHoldsTheTruePeak) {
    // A low blip and a bright hiss, far apart in raw level, come out equally loud.
    for (Samples samples : {sine(110, -30, 1), sine(6000, -3, 1)}) {
        // At 0.15 s the clips are shorter than the meter's 400 ms window, as a brief effect may
        // be.
        samples.resize(framesIn(0.15));
        level(samples, 1, Measure::Momentary, -16);
        EXPECT_NEAR(measure(samples, 1).momentaryMax, -16, 0.3);
    }
    // Loud enough that the peaks would pass full scale: the limiter takes them, the loudness holds.
    Samples loud = sine(220, -12, 2);
    // The spikes stand at 1.5, over full scale. The samples of both channels are interleaved, so
    // this step comes to an eighth of a second.
    for (std::size_t i = 0; i < loud.size(); i += kSampleRate / 4) loud[i] = 1.5f;
    level(loud, 2, Measure::Integrated, -14);
    const Figures figures = measure(loud, 2);
    EXPECT_LE(figures.truePeak, kTruePeakCeilingDb);
    EXPECT_NEAR(figures.integrated, -14, 0.5);
}

TEST(PackSound, ATunesSectionsComeOutEvenAndFreeOfDc) {
    // Both halves play the same notes, but the second at channel volume 30 against 127, so any
    // evenness between them comes from the levelling.
    const std::string abc = kHeader +
                            "%%MIDI program 0\n%%MIDI control 7 127\nc2 e2 | g2 c'2 |\n"
                            "%%MIDI program 0\n%%MIDI control 7 30\nc2 e2 | g2 c'2 |\n";
    const Sections sections = tuneSections(abc);
    // Two bars of two seconds put the second section at 4 s. The measurement below relies on these
    // starts, so a wrong list ends the test here.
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
    const Figures voice = {.momentaryMax = -16, .truePeak = -3, .dcOffset = -90, .highBand = -30, .pitch = 200};
    const Figures tune = {.momentaryMax = -12, .integrated = -18, .truePeak = -2, .dcOffset = -90};
    const std::vector<MeasuredClip> fine = {
        {"hello", ClipKind::Voice, voice}, {"bye", ClipKind::Voice, voice}, {"tune", ClipKind::Tune, tune}};
    EXPECT_THAT(mixFaults(fine), testing::IsEmpty());

    // The figures come in by value, so each change is made to a copy and the sound examples above
    // stay as they are.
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
        {ClipKind::Voice, with(voice, [](Figures& f) { f.pitch = 0; }), "nothing voiced"},
    };
    for (const auto& [kind, figures, reason] : faults) {
        // Each fault joins a fresh copy of the faultless mix. The single matcher asks for exactly
        // one complaint, so a change that also trips another check fails the test.
        std::vector<MeasuredClip> clips = fine;
        clips.push_back({"faulty", kind, figures});
        EXPECT_THAT(mixFaults(clips), testing::ElementsAre(testing::AllOf(HasSubstr("faulty"), HasSubstr(reason))));
    }
}

TEST(PackSound, ThePitchTrackerFindsTheFundamentalOfVoicedSoundOnly) {
    for (const double hz : {90.0, 196.0, 440.0}) {
        // Rich in harmonics, and the fundamental weaker than the second, as in a voice.
        Samples voiced = sine(hz, -20, 1);
        // The second harmonic is 6 dB stronger than the fundamental, so a tracker that took the
        // strongest tone would answer an octave too high.
        const Samples second = sine(2 * hz, -14, 1);
        const Samples third = sine(3 * hz, -18, 1);
        for (std::size_t i = 0; i < voiced.size(); ++i) voiced[i] += second[i] + third[i];
        EXPECT_NEAR(medianPitch(voiced), hz, hz * 0.005) << hz;
    }
    // Noise and silence have no pitch, and 0 says so; the mix checks report it as nothing voiced.
    Samples hiss = Studio().synthesize({"1", "whitenoise", "gain", "-20"});
    EXPECT_EQ(medianPitch(hiss), 0);
    EXPECT_EQ(medianPitch(Samples(kSampleRate, 0)), 0);
}

TEST(PackSound, TheSpeechTakesItsPitchAndItsTractAsWritten) {
    const Line model = spoken("model", "pitch=\"0\" tract=\"0.45\"");
    const Line higher = spoken("higher", "pitch=\"6\" tract=\"0.45\"");
    const Line lower = spoken("lower", "pitch=\"-3.5\" tract=\"0.45\"");
    const double pitch = model.clip.figures.pitch;
    EXPECT_NEAR(halfTonesBetween(higher.clip.figures.pitch, pitch), 6, 0.5);
    // The distance in half tones carries no sign, 3.5 for a line that is 3.5 lower, so the
    // direction needs a check of its own.
    EXPECT_GT(higher.clip.figures.pitch, pitch);
    EXPECT_NEAR(halfTonesBetween(lower.clip.figures.pitch, pitch), 3.5, 0.5);
    EXPECT_LT(lower.clip.figures.pitch, pitch);

    // A shorter tract raises the formants and a longer one lowers them, and neither moves the pitch.
    const Line smaller = spoken("smaller", "pitch=\"0\" tract=\"0.41\"");
    const Line larger = spoken("larger", "pitch=\"0\" tract=\"0.52\"");
    EXPECT_GT(brightness(smaller.samples), brightness(model.samples) * 1.03);
    EXPECT_LT(brightness(larger.samples), brightness(model.samples) * 0.97);
    // A change of tract that also shifted the pitch would show here, as would one that cost the
    // voice its high band.
    for (const Line* line : {&smaller, &larger}) {
        EXPECT_LT(halfTonesBetween(line->clip.figures.pitch, pitch), 0.3) << line->clip.name;
        EXPECT_GT(line->clip.figures.highBand, kLeastVoiceHighBandDb) << line->clip.name;
    }
}

TEST(PackSound, AGuestWhoSoundsLikeTheStreamerOrAnotherGuestFailsTheBuild) {
    const MeasuredClip her = spoken("her", "").clip;
    const MeasuredClip low = spoken("low_guest", "pitch=\"-3\"", "Low").clip;
    EXPECT_THAT(mixFaults({her, low}), testing::IsEmpty());

    const MeasuredClip close = spoken("close_guest", "pitch=\"1.5\"", "Close").clip;
    // Only the new guest is at fault: the streamer herself draws no complaint, and the low guest
    // is far enough from both.
    EXPECT_THAT(mixFaults({her, low, close}), testing::ElementsAre(AllOf(HasSubstr("close_guest speaks as Close"),
                                                                         HasSubstr("from the streamer's"))));
    const MeasuredClip twin = spoken("twin_guest", "pitch=\"-2.5\"", "Twin").clip;
    // The twin is half a half tone from the low guest, so each of the two is reported against the
    // other, in either order.
    EXPECT_THAT(mixFaults({her, low, twin}),
                testing::UnorderedElementsAre(AllOf(HasSubstr("low_guest"), HasSubstr("from Twin's")),
                                              AllOf(HasSubstr("twin_guest"), HasSubstr("from Low's"))));
}

TEST(PackSound, FiguresKeepInTheCache) {
    // The second channel at half level makes the two differ, so the stereo figures are not those
    // of a plain mono sound.
    Figures figures = measure(sine(440, -10, 2, 0, 0.5f), 2);
    figures.pitch = 440;
    // The texts are compared, not the numbers, so rounding in the first writing is allowed as long
    // as reading it back and writing it again changes nothing.
    EXPECT_EQ(toText(figuresFrom(toText(figures))), toText(figures));
}

}  // namespace
}  // namespace ringlight::pack
