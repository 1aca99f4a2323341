/*
 * Plays clips on a fixed set of players and tracks, at the same index, how long each one's clip
 * has left. `play` finds a free player by that time and not by `isPlaying`, so a muted effect
 * keeps its place until its time is up. `advance` counts down even while the layer is muted or
 * disabled, and `resume` starts only players with time left.
 */
#include "framework/audio/audio_layer.h"

#include <algorithm>
#include <limits>

namespace ringlight {
namespace {

/// The size of the list when nothing matches.
template <class List, class Test>
std::size_t firstIndex(const List& list, Test test) {
    return static_cast<std::size_t>(std::ranges::find_if(list, test) - list.begin());
}

}  // namespace

void AudioLayer::play(const AudioClip* clip, bool loop, bool replace, bool ignoreInstanceCheck) {
    if (!allowMultiInstance && !ignoreInstanceCheck) {
        const std::size_t playing = firstIndex(
            sources, [clip](const AudioPlayer& source) { return source.isPlaying() && source.clip() == clip; });
        // The clip is not restarted: it takes the new loop setting, and its time is counted
        // afresh.
        if (playing < sources.size()) return prepare(playing, loop);
    }

    // With no free player the index equals the size, and the check below drops the clip.
    const std::size_t index = replace ? 0 : firstIndex(secondsElapsed, [](float left) { return left <= 0; });
    if (index >= sources.size()) return;
    AudioPlayer& source = sources[index];
    // Music that was paused carries on, but an effect must not pick up where an old, muted one left off.
    if (!replace) source.stop();
    source.setClip(clip);
    if (!clip) return;
    prepare(index, loop);
    if (enable) source.play();
}

void AudioLayer::prepare(std::size_t index, bool loop) {
    AudioPlayer& source = sources[index];
    source.setVolume(volume);
    source.setLoop(loop);
    // Taking a frame's time from the largest float rounds back to the same value, so a looping
    // player never runs out. A clip of 2.5 seconds frees its player once 2.5 seconds are counted.
    secondsElapsed[index] = loop ? std::numeric_limits<float>::max() : source.clip()->length();
}

void AudioLayer::mute() {
    for (AudioPlayer& source : sources) source.pause();
}

void AudioLayer::resume() {
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (secondsElapsed[i] > 0 && !sources[i].isPlaying()) sources[i].play();
    }
}

void AudioLayer::setVolume(float value) {
    volume = value;
    for (AudioPlayer& source : sources) source.setVolume(volume);
}

void AudioLayer::setEnabled(bool value) {
    enable = value;
    enable ? resume() : mute();
}

void AudioLayer::advance(float seconds) {
    for (float& left : secondsElapsed) left -= seconds;
    for (AudioPlayer& source : sources) source.advance(seconds);
}

}  // namespace ringlight
