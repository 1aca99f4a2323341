#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace ringlight {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a tap still sounds at once, and a busy machine does not crackle.
constexpr int kBufferFrames = 1024;
constexpr int kNoSlot = -1;

AudioDevice* openDevice = nullptr;

void report(std::string_view what) {
    logLine("No sound from {}: {}", what, SDL_GetError());
}

SDL_RWops* readerOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.encoded().data(), static_cast<int>(clip.encoded().size()));
}

int mixerVolume(const AudioPlayer& player) {
    return static_cast<int>(std::lround(player.volume() * MIX_MAX_VOLUME));
}

int mixerLoops(const AudioPlayer& player) {
    return player.loops() ? -1 : 0;
}

}  // namespace

struct AudioDevice::Stream {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report("this machine");
        return nullptr;
    }
    // SDL converts for a card that wants another format, so the clips never need resampling one by one.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        report("this machine");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::AudioDevice() : stream_(std::make_unique<Stream>()) {
    openDevice = this;
    Mix_AllocateChannels(kChannels);
    subscribe<EventAppSuspended>([this] { refreshAll(); });
    subscribe<EventAppBackground>([this] { refreshAll(); });
}

AudioDevice::~AudioDevice() {
    openDevice = nullptr;
    stream_.reset();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::current() {
    return openDevice;
}

void AudioDevice::start(const AudioPlayer& player) {
    stop(player);
    player.clip()->isStreamed() ? startStream(player) : startEffect(player);
    refresh(player);
}

void AudioDevice::refresh(const AudioPlayer& player) {
    const int slot = slotOf(player);
    const bool held = player.isPaused() || Stage::isSuspended() || Stage::isInBackground();
    if (slot == kStreamSlot) {
        Mix_VolumeMusic(mixerVolume(player));
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (slot != kNoSlot) {
        Mix_Volume(slot, mixerVolume(player));
        held ? Mix_Pause(slot) : Mix_Resume(slot);
    }
}

void AudioDevice::stop(const AudioPlayer& player) {
    const int slot = slotOf(player);
    if (slot == kNoSlot) return;
    slots_[slot] = nullptr;
    if (slot == kStreamSlot) {
        stream_->music.reset();
    } else {
        Mix_HaltChannel(slot);
    }
}

void AudioDevice::startStream(const AudioPlayer& player) {
    stream_->music.reset(Mix_LoadMUSType_RW(readerOf(*player.clip()), MUS_OGG, SDL_TRUE));
    if (!stream_->music) return report(player.clip()->name());
    slots_[kStreamSlot] = &player;
    Mix_VolumeMusic(mixerVolume(player));
    Mix_PlayMusic(stream_->music.get(), mixerLoops(player));
}

void AudioDevice::startEffect(const AudioPlayer& player) {
    const auto [chunk, isNew] = decoded_.try_emplace(player.clip());
    if (isNew) {
        chunk->second.reset(Mix_LoadWAV_RW(readerOf(*player.clip()), SDL_TRUE), Mix_FreeChunk);
        if (!chunk->second) report(player.clip()->name());
    }
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk->second || channel < 0) return;
    slots_[channel] = &player;
    Mix_Volume(channel, mixerVolume(player));
    Mix_PlayChannel(channel, chunk->second.get(), mixerLoops(player));
}

void AudioDevice::refreshAll() {
    for (const AudioPlayer* player : slots_) {
        if (player) refresh(*player);
    }
}

int AudioDevice::slotOf(const AudioPlayer& player) const {
    const auto slot = std::ranges::find(slots_, &player);
    return slot == slots_.end() ? kNoSlot : static_cast<int>(slot - slots_.begin());
}

}  // namespace ringlight
