// The sound card. Players are heard while the host holds one open, and behave the same in silence when it does not.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/object.h"

struct Mix_Chunk;

namespace ringlight {

class AudioClip;
class AudioPlayer;

/// It falls silent by itself, and later carries on, while the stage is suspended or in the background.
/// One streamed clip sounds at a time: the one started last.
class AudioDevice : public Object {
public:
    /// Null, after a line on standard error, when the machine has no sound. Only one may be open.
    [[nodiscard]] static std::unique_ptr<AudioDevice> open();
    ~AudioDevice() override;

private:
    friend class AudioPlayer;
    struct Stream;

    /// The mixer's channels for effects; the slot after them stands for its one stream.
    static constexpr int kChannels = 32;
    static constexpr int kStreamSlot = kChannels;

    AudioDevice();
    static AudioDevice* current();

    void start(const AudioPlayer& player);
    /// Takes over the player's volume and whether it is paused.
    void refresh(const AudioPlayer& player);
    void stop(const AudioPlayer& player);

    void startStream(const AudioPlayer& player);
    void startEffect(const AudioPlayer& player);
    void refreshAll();
    int slotOf(const AudioPlayer& player) const;

    std::array<const AudioPlayer*, kChannels + 1> slots_{};
    std::unique_ptr<Stream> stream_;
    std::unordered_map<const AudioClip*, std::shared_ptr<Mix_Chunk>> decoded_;
};

}  // namespace ringlight
