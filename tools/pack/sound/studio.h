// The outside programs that make sound, each run without a shell in a scratch folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/sound/samples.h"

namespace ringlight::pack {

using Arguments = std::vector<std::string>;

/// The all-pass constant that the speech model was made with.
constexpr double kModelTract = 0.45;

/// How a speaker sounds, as the speech model shapes it, so that her pitch moves apart from her formants.
struct Voice {
    /// Above the model's own pitch.
    double halfTones = 0;
    /// Above 1 she speaks faster.
    double speed = 1;
    /// The all-pass constant that warps the model's spectrum, standing for the length of the vocal tract: above
    /// the model's own `kModelTract` the formants fall, as a longer tract and a larger speaker's do; below it they
    /// rise, as a smaller, younger speaker's.
    double tract = kModelTract;
    /// How far the pitch rises on the stressed syllable of the stressed word, in cents.
    double liftCents = 0;
};

/// One to a clip, so that clips can be made side by side. A program that fails throws std::runtime_error with what
/// it printed. Results are mono unless said otherwise.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Plays an ABC score on General MIDI instruments, in stereo, until the last note has died away.
    Samples perform(const std::string& abc);
    /// `arguments` are those of SoX's `synth`, and any effects after it.
    Samples synthesize(const Arguments& arguments);
    /// A young woman speaking `text`, in which one word may be stressed by stars: "so *pretty*".
    Samples speak(const std::string& text, const Voice& voice);
    /// Applies SoX effects.
    Samples filter(const Samples& samples, int channels, const Arguments& effects);
    /// The bytes of an Ogg Vorbis file.
    std::string encode(const Samples& samples, int channels);
    /// What an Ogg Vorbis file holds, at the packer's rate.
    Samples decode(const std::string& ogg, int channels);

private:
    std::string path(const char* file) const { return folder_ / file; }
    std::string store(const Samples& samples);
    Samples sox(const Arguments& input, const Arguments& effects);
    /// Gives what the program printed.
    std::string run(Arguments command);

    std::filesystem::path folder_;
};

}  // namespace ringlight::pack
