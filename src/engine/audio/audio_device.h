// The sound card. Players are heard while the host holds one open, and behave the same in silence when it does not.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"

namespace ringlight {

class AudioClip;
class AudioPlayer;

/// It falls silent by itself, and later carries on, while the stage is suspended or in the background.
class AudioDevice : public Object {
public:
    /// Null, after a line on standard error, when the machine has no sound. Only one may be open.
    [[nodiscard]] static std::unique_ptr<AudioDevice> open();
    /// The same mix without a card: it is made only as it is pulled, so that it follows game time.
    [[nodiscard]] static std::unique_ptr<AudioDevice> openUnplugged();
    ~AudioDevice() override;

    /// The next frames, 16-bit stereo at `kMixRate`, as a card would have been given them; of an unplugged device.
    void pull(std::span<std::int16_t> stereo, const MixStems* stems = nullptr) { mixer_.mix(stereo, stems); }

private:
    friend class AudioPlayer;

    explicit AudioDevice(std::uint32_t card);
    static AudioDevice* current();

    void start(const AudioPlayer& player);
    /// Takes over the player's volume and whether it is paused.
    void refresh(const AudioPlayer& player);
    void stop(const AudioPlayer& player);
    void refreshAll();
    /// Decoded on first use and kept, as effects are short and played again and again.
    const std::vector<float>* samplesOf(const AudioClip& clip, int& channels);

    struct Decoded {
        std::vector<float> samples;
        int channels = 0;
    };

    AudioMixer mixer_;
    std::uint32_t card_;
    std::vector<const AudioPlayer*> started_;
    std::unordered_map<const AudioClip*, Decoded> decoded_;
};

}  // namespace ringlight
