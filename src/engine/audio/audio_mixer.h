// Sums what every player has on the sound card, in float: the tunes fade in and out, the rest gives way while a voice
// line plays, and a limiter keeps the sum under full scale before it becomes the card's 16-bit samples.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/limiter.h"

namespace ringlight {

class AudioPlayer;

/// What the sum was made of, as it went into the limiter: the voice lines and everything else. Stereo, interleaved,
/// as many frames as the mix.
struct MixStems {
    std::span<float> voices;
    std::span<float> others;
};

class AudioMixer {
public:
    /// Every sound turned down by this, so that a voice over its tune and an effect seldom reaches the limiter.
    static constexpr float kHeadroom = 0.63f;  // -4 dB
    /// How far the tunes and effects give way to a voice line, and how quickly.
    static constexpr float kDuckGain = 0.5f;  // -6 dB
    static constexpr float kDuckAttackSeconds = 0.03f;
    static constexpr float kDuckReleaseSeconds = 0.3f;
    /// A tune fades in at its start and out when it is stopped, paused or replaced, so that a change of tune is a
    /// cross-fade.
    static constexpr float kTuneFadeSeconds = 0.4f;
    /// Enough to take the click out of an effect that is stopped or turned.
    static constexpr float kEffectFadeSeconds = 0.01f;
    /// A volume that is changed moves over this.
    static constexpr float kVolumeSeconds = 0.01f;

    /// What a player hands over when it starts.
    struct Sound {
        const AudioPlayer* owner = nullptr;
        /// A whole effect, or a tune decoded as it plays.
        const std::vector<float>* samples = nullptr;
        std::unique_ptr<AudioDecoder> stream;
        int channels = 1;
        bool loops = false;
        bool isVoice = false;
        float volume = 1;
        bool held = false;
    };

    /// Dropped when every channel is busy.
    void start(Sound sound);
    /// Its volume, or silence while it is held.
    void set(const AudioPlayer& owner, float volume, bool held);
    /// It fades out and ends.
    void stop(const AudioPlayer& owner);

    /// The next frames of the sum, as the card takes them. Called from the card's own thread.
    void mix(std::span<std::int16_t> stereo, const MixStems* stems = nullptr);

private:
    static constexpr int kChannels = 36;
    /// Frames mixed at a time, so that the scratch space is fixed.
    static constexpr std::size_t kPiece = 256;

    struct Channel {
        const AudioPlayer* owner = nullptr;
        const std::vector<float>* samples = nullptr;
        std::unique_ptr<AudioDecoder> stream;
        std::size_t at = 0;
        int channels = 1;
        bool loops = false;
        bool isVoice = false;
        bool sounding = false;
        /// The player's volume, moved smoothly to the last one asked for.
        float volume = 1;
        float volumeTarget = 1;
        /// From 0, silent, to 1, whole: it comes up while the channel plays and goes down while it is held or ends.
        float fade = 1;
        bool fadingIn = true;

        bool isTune() const { return stream != nullptr; }
        bool isSilent() const { return fade == 0 && !fadingIn; }
    };

    void mixPiece(std::size_t frames);
    void addChannel(Channel& channel, std::size_t frames);
    void duckFor(std::size_t frames);
    std::size_t framesToPlay(const Channel& channel, std::size_t frames) const;
    /// Mono or stereo, from where the channel is; false once a clip that does not loop has run out.
    bool read(Channel& channel, std::span<float> into, std::size_t frames);
    Channel* channelOf(const AudioPlayer& owner);

    std::mutex mutex_;
    std::array<Channel, kChannels> channels_;
    Limiter limiter_;
    float duck_ = 1;
    std::array<float, kPiece> duckGains_{};
    std::array<float, 2 * kPiece> source_{};
    std::array<float, 2 * kPiece> voices_{};
    std::array<float, 2 * kPiece> others_{};
    std::array<float, 2 * kPiece> sum_{};
};

}  // namespace ringlight
