/*
 * Keeps a player's state and position by the time given to advance, and passes each change on to
 * the open device, if there is one. Nothing is read back from the device. While the state is
 * Playing, clip_ is set: play refuses to start without one, and setClip stops before changing it.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace ringlight {

void AudioPlayer::setClip(const AudioClip* clip) {
    if (clip != clip_) stop();
    clip_ = clip;
}

void AudioPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refreshDevice();
}

void AudioPlayer::play() {
    if (isPaused()) return unpause();
    if (!clip_) return;
    state_ = State::Playing;
    position_ = 0;
    startOnDevice();
}

void AudioPlayer::pause() {
    if (!isPlaying()) return;
    state_ = State::Paused;
    refreshDevice();
}

void AudioPlayer::unpause() {
    if (!isPaused()) return;
    state_ = State::Playing;
    refreshDevice();
}

void AudioPlayer::stop() {
    state_ = State::Stopped;
    position_ = 0;
    // Told even when already stopped, since a clip that ran out in advance is still listed there.
    if (AudioDevice* device = AudioDevice::current()) device->stop(*this);
}

void AudioPlayer::advance(float seconds) {
    if (!isPlaying()) return;
    position_ += seconds;
    if (position_ < clip_->length()) return;
    if (loop_) {
        position_ = std::fmod(position_, clip_->length());
        // The device played it once and ended, so it is started again; in the opposite case below
        // it would repeat until stopped.
        if (!startedLooping_) startOnDevice();
    } else if (startedLooping_) {
        stop();
    } else {
        // The device runs a little behind, and is left to finish.
        state_ = State::Stopped;
        position_ = 0;
    }
}

void AudioPlayer::startOnDevice() {
    startedLooping_ = loop_;
    if (AudioDevice* device = AudioDevice::current()) device->start(*this);
}

void AudioPlayer::refreshDevice() const {
    if (AudioDevice* device = AudioDevice::current()) device->refresh(*this);
}

}  // namespace ringlight
