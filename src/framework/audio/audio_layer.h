// A fixed pool of players that share a volume: the music, or the effects.
#pragma once

#include <vector>

#include "engine/audio/audio_player.h"

namespace ringlight {

class AudioLayer {
public:
    AudioLayer(int max, bool allowMultiInstance)
        : sources(max), secondsElapsed(max), allowMultiInstance(allowMultiInstance) {}

    /// A null clip plays nothing, though with `replace` it still ends what was playing.
    void play(const AudioClip* clip, bool loop, bool replace, bool ignoreInstanceCheck);
    void mute();
    void resume();
    void setVolume(float value);
    /// A disabled layer prepares its clips but does not start them.
    void setEnabled(bool value);
    void advance(float seconds);

    const std::vector<AudioPlayer>& players() const { return sources; }

private:
    void prepare(std::size_t index, bool loop);

    std::vector<AudioPlayer> sources;
    /// The seconds that each player's clip has left. A player is free once they reach zero.
    std::vector<float> secondsElapsed;
    bool allowMultiInstance;
    float volume = 1;
    bool enable = true;
};

}  // namespace ringlight
