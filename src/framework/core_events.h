// The framework's messages.
#pragma once

#include "framework/audio/audio_manager.h"

namespace ringlight::inline CoreEvents {

// With the default NONE, the volume goes to every layer that is set up.
struct EventAudioVolumeChange {
    AudioManager::Layer layer = AudioManager::NONE;
    float volume = 1;
};

struct EventAudioSettingChange {
    AudioManager::Layer layer = AudioManager::NONE;
    // False pauses the layer's players; true resumes those with time left.
    bool enable = true;
};

struct EventLanguageChange {};

}  // namespace ringlight::inline CoreEvents
