#include "pack/sound/clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "pack/sound/studio.h"

namespace ringlight::pack {
namespace {

constexpr int kMono = 1;
constexpr int kStereo = 2;
constexpr int kBeatsPerBar = 4;
constexpr float kTuneDb = -25;
constexpr float kEffectDb = -17;
/// About as long as the ear takes to judge how loud a short sound is.
constexpr double kLoudnessSeconds = 0.1;
constexpr double kDeclickSeconds = 0.005;
/// The share of a clip that fades when its `length` cuts it short.
constexpr double kCutFade = 0.4;
constexpr int kMelodicChannel = 1;
constexpr int kDrumChannel = 10;

constexpr float kVoicePitchHz = 235;
constexpr float kVoiceStretch = 1.1f;
/// Playing speech faster raises its formants too, which makes the voice younger.
constexpr float kVoiceSpeed = 1.12f;
constexpr const char* kVoiceTone = "highpass 160 treble 6 3000";

Arguments words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

double loopSeconds(const std::string& abc) {
    constexpr std::string_view kTempo = "Q:1/4=";
    std::istringstream lines(abc);
    int tempo = 0;
    std::ptrdiff_t bars = 0;
    bool inMelody = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kTempo)) tempo = std::stoi(line.substr(kTempo.size()));
        if (line.starts_with("V:")) inMelody = line == "V:melody";
        if (inMelody) bars += std::ranges::count(line, '|');
    }
    if (tempo <= 0 || bars == 0) throw std::runtime_error("a tune needs a line Q:1/4=TEMPO and bars under V:melody");
    return static_cast<double>(bars) * kBeatsPerBar * 60 / tempo;
}

/// A note of unit length lasts a sixteenth of a second.
Samples playNotes(Studio& studio, pugi::xml_node layer, int channel) {
    const std::string score =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%MIDI channel {}\n%%MIDI program {}\n{}\n", channel,
                    layer.attribute("program").as_int(), layer.child_value());
    return studio.filter(studio.perform(score), kStereo, {"remix", "-"});
}

Samples say(Studio& studio, pugi::xml_node layer) {
    const Samples speech = studio.speak(layer.child_value(), layer.attribute("pitch").as_float(kVoicePitchHz),
                                        layer.attribute("stretch").as_float(kVoiceStretch));
    const float speed = layer.attribute("speed").as_float(kVoiceSpeed);
    return studio.filter(speech, kMono, words(fmt::format("speed {} {}", speed, kVoiceTone)));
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

std::string renderTune(const std::string& abc) {
    Studio studio;
    Samples samples = studio.perform(abc);
    foldIntoLoop(samples, framesIn(loopSeconds(abc)) * kStereo);
    setLoudness(samples, samples.size(), kTuneDb);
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
    setLoudness(mix, framesIn(kLoudnessSeconds), kEffectDb + clip.attribute("level").as_float());
    return studio.encode(mix, kMono);
}

}  // namespace ringlight::pack
