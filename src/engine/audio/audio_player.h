// Plays one clip at a time.
#pragma once

#include "engine/audio/audio_clip.h"

namespace ringlight {

/// Its state follows the time handed to `advance` and never the sound card, so a run is the same with an
/// `AudioDevice` and without one.
class AudioPlayer {
public:
    AudioPlayer() = default;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer() { stop(); }

    const AudioClip* clip() const { return clip_; }
    /// A different clip, or none, stops the player.
    void setClip(const AudioClip* clip);
    bool loops() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    /// From 0 to 1.
    void setVolume(float volume);

    /// Carries on when paused; otherwise starts from the beginning.
    void play();
    void pause();
    void unpause();
    void stop();

    /// A paused player is not playing.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip.
    float position() const { return position_; }

    /// The owner calls this each frame.
    void advance(float seconds);

private:
    enum class State { Stopped, Playing, Paused };

    void startOnDevice();
    void refreshDevice() const;

    const AudioClip* clip_ = nullptr;
    State state_ = State::Stopped;
    float position_ = 0;
    float volume_ = 1;
    bool loop_ = false;
    /// A device is told only at the start whether to loop, so a later change is made up for at the clip's end.
    bool startedLooping_ = false;
};

}  // namespace ringlight
