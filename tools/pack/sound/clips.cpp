#include "pack/sound/clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "pack/sound/levelling.h"
#include "pack/sound/studio.h"

namespace ringlight::pack {
namespace {

constexpr int kMono = 1;
constexpr int kStereo = 2;
constexpr int kBeatsPerBar = 4;
/// Handheld games are played at about this; effects and voices sit above it by as much as they did when the mix
/// was balanced by ear.
constexpr double kTuneLufs = -18;
/// How loud the loudest moment of a voice line is; an effect's `level` is in LU from it.
constexpr double kVoiceLufs = -16;
constexpr double kDeclickSeconds = 0.005;
/// The share of a clip that fades when its `length` cuts it short.
constexpr double kCutFade = 0.4;
constexpr int kMelodicChannel = 1;
constexpr int kDrumChannel = 10;

/// Her voice: the speech model's speaker, a little higher, quicker and younger, and bright on the word she means.
constexpr Voice kHerVoice = {.halfTones = 2.5, .speed = 1.08, .tract = 0.44, .liftCents = 350};
/// Takes away the rumble that a phone's speaker would only buzz on, and lends a little presence.
constexpr const char* kVoiceTone = "highpass 110 equalizer 3500 1.5q 2";

Arguments words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

struct TuneShape {
    double loopSeconds = 0;
    std::vector<double> sectionSeconds;
};

/// A tune's sections start where its melody changes instrument.
TuneShape shapeOf(const std::string& abc) {
    constexpr std::string_view kTempo = "Q:1/4=";
    std::istringstream lines(abc);
    int tempo = 0;
    std::ptrdiff_t bars = 0;
    std::vector<std::ptrdiff_t> sectionBars;
    bool inMelody = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kTempo)) tempo = std::stoi(line.substr(kTempo.size()));
        if (line.starts_with("V:")) inMelody = line == "V:melody";
        if (!inMelody) continue;
        if (line.starts_with("%%MIDI program") && (sectionBars.empty() || sectionBars.back() != bars)) {
            sectionBars.push_back(bars);
        }
        bars += std::ranges::count(line, '|');
    }
    if (tempo <= 0 || bars == 0) throw std::runtime_error("a tune needs a line Q:1/4=TEMPO and bars under V:melody");
    const double barSeconds = kBeatsPerBar * 60.0 / tempo;
    TuneShape shape{static_cast<double>(bars) * barSeconds, {0}};
    for (const std::ptrdiff_t bar : sectionBars) {
        if (bar > 0 && bar < bars) shape.sectionSeconds.push_back(static_cast<double>(bar) * barSeconds);
    }
    return shape;
}

/// A note of unit length lasts a sixteenth of a second.
Samples playNotes(Studio& studio, pugi::xml_node layer, int channel) {
    const std::string score =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%MIDI channel {}\n%%MIDI program {}\n{}\n", channel,
                    layer.attribute("program").as_int(), layer.child_value());
    return studio.filter(studio.perform(score), kStereo, {"remix", "-"});
}

Samples say(Studio& studio, pugi::xml_node layer) {
    const Voice voice = {.halfTones = layer.attribute("pitch").as_double(kHerVoice.halfTones),
                         .speed = layer.attribute("speed").as_double(kHerVoice.speed),
                         .tract = layer.attribute("tract").as_double(kHerVoice.tract),
                         .liftCents = layer.attribute("lift").as_double(kHerVoice.liftCents)};
    return studio.filter(studio.speak(layer.child_value(), voice), kMono, words(kVoiceTone));
}

Samples renderLayer(Studio& studio, pugi::xml_node layer) {
    const std::string_view kind = layer.name();
    if (kind == "Synth") return studio.synthesize(words(layer.child_value()));
    if (kind == "Notes") return playNotes(studio, layer, kMelodicChannel);
    if (kind == "Drums") return playNotes(studio, layer, kDrumChannel);
    if (kind == "Say") return say(studio, layer);
    throw std::runtime_error(fmt::format("unknown layer <{}>", kind));
}

}  // namespace

Sections tuneSections(const std::string& abc) {
    Sections sections;
    for (const double start : shapeOf(abc).sectionSeconds) sections.push_back(framesIn(start));
    return sections;
}

std::string renderTune(const std::string& abc) {
    Studio studio;
    Samples samples = studio.perform(abc);
    foldIntoLoop(samples, framesIn(shapeOf(abc).loopSeconds) * kStereo);
    // After the sections' gains, which would otherwise scale a constant into a step.
    levelSections(samples, kStereo, tuneSections(abc));
    removeDc(samples, kStereo);
    level(samples, kStereo, Measure::Integrated, kTuneLufs);
    return studio.encode(samples, kStereo);
}

std::string renderRecipe(const std::string& xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    const pugi::xml_node clip = document.document_element();

    Studio studio;
    Samples mix;
    for (const pugi::xml_node layer : clip.children()) {
        Samples samples = renderLayer(studio, layer);
        if (const auto sox = layer.attribute("sox")) samples = studio.filter(samples, kMono, words(sox.value()));
        trimSilence(samples);
        addLayer(mix, std::move(samples), framesIn(layer.attribute("at").as_double()),
                 layer.attribute("gain").as_float());
    }
    const double length = clip.attribute("length").as_double();
    if (length > 0 && framesIn(length) < mix.size()) {
        mix.resize(framesIn(length));
        fadeOut(mix, framesIn(length * kCutFade));
    }
    fadeOut(mix, framesIn(kDeclickSeconds));
    removeDc(mix, kMono);
    level(mix, kMono, Measure::Momentary, kVoiceLufs + clip.attribute("level").as_double());
    return studio.encode(mix, kMono);
}

}  // namespace ringlight::pack
