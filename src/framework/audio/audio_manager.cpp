/*
 * Keeps one pool of players per layer and passes each request on to the pool it names. `setUpPool`
 * has to come first, as the lookups throw for a layer that was never added. Volume and on/off
 * messages arrive through the subscriptions made in `start`. `update` gives every pool the frame's
 * time, without which no effect's player would become free again.
 */
#include "framework/audio/audio_manager.h"

#include "framework/core_events.h"

namespace ringlight {
namespace {

const ComponentType<AudioManager> audioManagerType;

}  // namespace

void AudioManager::setUpPool(Layer layer, int max, bool allowMultiInstance) {
    layerManager.try_emplace(layer, max, allowMultiInstance);
}

void AudioManager::play(std::string_view name, Layer layer, bool loop, bool replace, bool ignoreInstanceCheck) {
    layerManager.at(layer).play(AudioClip::find(name), loop, replace, ignoreInstanceCheck);
}

std::vector<std::string> AudioManager::playing(Layer layer) const {
    std::vector<std::string> names;
    for (const AudioPlayer& player : players(layer)) {
        // The name is read through the clip, so this relies on a playing player having one.
        if (player.isPlaying()) names.push_back(player.clip()->name());
    }
    return names;
}

void AudioManager::start() {
    subscribe<EventAudioVolumeChange>([this](EventAudioVolumeChange change) {
        forLayers(change.layer, [&](AudioLayer& layer) { layer.setVolume(change.volume); });
    });
    subscribe<EventAudioSettingChange>([this](EventAudioSettingChange change) {
        forLayers(change.layer, [&](AudioLayer& layer) { layer.setEnabled(change.enable); });
    });
}

void AudioManager::update() {
    for (auto& [id, layer] : layerManager) layer.advance(Time::delta());
}

void AudioManager::forLayers(Layer which, const std::function<void(AudioLayer&)>& change) {
    for (auto& [id, layer] : layerManager) {
        if (which == NONE || which == id) change(layer);
    }
}

}  // namespace ringlight
