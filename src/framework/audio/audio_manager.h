// Plays the game's music and effects by clip name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/audio/audio_layer.h"

namespace ringlight {

/// Only layers that have been set up may be named.
class AudioManager : public Component {
public:
    /// NONE stands for every layer, in messages only.
    enum Layer { NONE = -1, MUSIC = 0, SFX = 1 };

    /// Does nothing when the layer exists. Without `allowMultiInstance`, a clip that is playing is not started again.
    void setUpPool(Layer layer, int max, bool allowMultiInstance);

    /// `replace` takes the layer's first player; otherwise the clip is dropped when none is free.
    /// An unknown name is silent.
    void play(std::string_view name, Layer layer, bool loop, bool replace, bool ignoreInstanceCheck);
    void playMusic(std::string_view name) { play(name, MUSIC, true, true, false); }
    void playSfx(std::string_view name, bool ignoreInstanceCheck = false) {
        play(name, SFX, false, false, ignoreInstanceCheck);
    }

    /// Pauses the layer's players. Music that is asked for again carries on where it was.
    void mute(Layer layer) { layerManager.at(layer).mute(); }
    void resume(Layer layer) { layerManager.at(layer).resume(); }
    void setVolume(Layer layer, float volume) { layerManager.at(layer).setVolume(volume); }

    const std::vector<AudioPlayer>& players(Layer layer) const { return layerManager.at(layer).players(); }
    /// The names of the clips that are playing on the layer.
    std::vector<std::string> playing(Layer layer) const;

private:
    void start() override;
    void update() override;
    void forLayers(Layer which, const std::function<void(AudioLayer&)>& change);

    std::map<Layer, AudioLayer> layerManager;
};

/// The audio player of `GameCore`.
AudioManager& audioManager();

}  // namespace ringlight
