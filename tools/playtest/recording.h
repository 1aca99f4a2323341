// What the game's mixer puts out while the driver plays, one game frame at a time, so that every run of a script
// sounds the same.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio_device.h"

namespace ringlight::playtest {

class Recording {
public:
    /// An empty path keeps the mix in memory alone. With `keepStems`, the voice lines and the rest are kept too, as
    /// they went into the limiter; with a file, they are also written beside it as NAME-voices.wav and
    /// NAME-others.wav, in 32-bit float.
    Recording(std::filesystem::path file, bool keepStems);
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    /// Finishes the files.
    ~Recording();

    /// Mixes what `seconds` of game time hold.
    void capture(float seconds);

    /// Stereo, interleaved, at `kMixRate`.
    const std::vector<std::int16_t>& mix() const { return mix_; }
    const std::vector<float>& voices() const { return voices_; }
    const std::vector<float>& others() const { return others_; }
    double seconds() const { return static_cast<double>(frames_) / kMixRate; }

private:
    std::unique_ptr<AudioDevice> device_ = AudioDevice::openUnplugged();
    std::filesystem::path file_;
    bool keepStems_;
    std::vector<std::int16_t> mix_;
    std::vector<float> voices_;
    std::vector<float> others_;
    double gameSeconds_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace ringlight::playtest
