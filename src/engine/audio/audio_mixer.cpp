#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringlight {
namespace {

constexpr float kFullScale = 32767;

/// Of a one-pole smoother that covers most of the way in `seconds`.
float smoothing(float seconds) {
    return 1 - std::exp(-1 / (seconds * kMixRate));
}

const float kDuckAttack = smoothing(AudioMixer::kDuckAttackSeconds);
const float kDuckRelease = smoothing(AudioMixer::kDuckReleaseSeconds);

float stepOver(float seconds) {
    return 1 / (seconds * kMixRate);
}

const float kVolumeStep = stepOver(AudioMixer::kVolumeSeconds);
const float kTuneFadeStep = stepOver(AudioMixer::kTuneFadeSeconds);
const float kEffectFadeStep = stepOver(AudioMixer::kEffectFadeSeconds);

float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// Of a fade that goes from 0 to 1 evenly: a tune fading out and another fading in keep their sum as loud as
/// either, where even gains would dip by 3 dB half way.
float equalPower(float fade) {
    return std::sin(fade * std::numbers::pi_v<float> / 2);
}

}  // namespace

void AudioMixer::start(Sound sound) {
    std::unique_ptr<AudioDecoder> done;
    const std::scoped_lock lock(mutex_);
    const auto free = std::ranges::find_if(channels_, [](const Channel& channel) { return !channel.sounding; });
    if (free == channels_.end()) return;
    // An old decoder is let go here, away from the card's thread.
    done = std::move(free->stream);
    const bool isTune = sound.stream != nullptr;
    *free = Channel{.owner = sound.owner,
                    .samples = sound.samples,
                    .stream = std::move(sound.stream),
                    .channels = sound.channels,
                    .loops = sound.loops,
                    .isVoice = sound.isVoice,
                    .sounding = true,
                    .volume = sound.volume,
                    .volumeTarget = sound.volume,
                    // A tune comes up from silence; an effect keeps its attack, unless it has to wait: then it
                    // stays silent, and whole, until it is let go.
                    .fade = isTune || sound.held ? 0.0f : 1.0f,
                    .fadingIn = !sound.held};
}

void AudioMixer::set(const AudioPlayer& owner, float volume, bool held) {
    const std::scoped_lock lock(mutex_);
    Channel* channel = channelOf(owner);
    if (!channel) return;
    channel->volumeTarget = volume;
    channel->fadingIn = !held;
}

void AudioMixer::stop(const AudioPlayer& owner) {
    const std::scoped_lock lock(mutex_);
    Channel* channel = channelOf(owner);
    if (!channel) return;
    channel->owner = nullptr;
    channel->fadingIn = false;
}

AudioMixer::Channel* AudioMixer::channelOf(const AudioPlayer& owner) {
    const auto found = std::ranges::find_if(
        channels_, [&owner](const Channel& channel) { return channel.sounding && channel.owner == &owner; });
    return found == channels_.end() ? nullptr : &*found;
}

void AudioMixer::mix(std::span<std::int16_t> stereo, const MixStems* stems) {
    const std::scoped_lock lock(mutex_);
    for (std::size_t done = 0; done < stereo.size() / 2;) {
        const std::size_t frames = std::min(kPiece, stereo.size() / 2 - done);
        mixPiece(frames);
        if (stems) {
            std::ranges::copy_n(voices_.begin(), 2 * frames, stems->voices.begin() + 2 * done);
            std::ranges::copy_n(others_.begin(), 2 * frames, stems->others.begin() + 2 * done);
        }
        limiter_.process(std::span(sum_).first(2 * frames));
        for (std::size_t i = 0; i < 2 * frames; ++i) {
            stereo[2 * done + i] =
                static_cast<std::int16_t>(std::lround(std::clamp(sum_[i], -1.0f, 1.0f) * kFullScale));
        }
        done += frames;
    }
}

void AudioMixer::mixPiece(std::size_t frames) {
    std::fill_n(voices_.begin(), 2 * frames, 0.0f);
    std::fill_n(others_.begin(), 2 * frames, 0.0f);
    duckFor(frames);
    for (Channel& channel : channels_) {
        if (channel.sounding) addChannel(channel, frames);
    }
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        voices_[i] *= kHeadroom;
        others_[i] *= kHeadroom;
        sum_[i] = voices_[i] + others_[i];
    }
}

// Driven by whether a voice line is sounding, so that every screen that speaks is heard over what plays with it.
void AudioMixer::duckFor(std::size_t frames) {
    const bool speaking = std::ranges::any_of(
        channels_, [](const Channel& channel) { return channel.sounding && channel.isVoice && channel.fadingIn; });
    const float target = speaking ? kDuckGain : 1.0f;
    const float rate = target < duck_ ? kDuckAttack : kDuckRelease;
    for (std::size_t i = 0; i < frames; ++i) {
        duck_ += (target - duck_) * rate;
        duckGains_[i] = duck_;
    }
}

void AudioMixer::addChannel(Channel& channel, std::size_t frames) {
    const std::size_t playing = framesToPlay(channel, frames);
    const bool more = read(channel, source_, playing);
    std::array<float, 2 * kPiece>& into = channel.isVoice ? voices_ : others_;
    const float fadeStep = channel.isTune() ? kTuneFadeStep : kEffectFadeStep;
    for (std::size_t i = 0; i < playing; ++i) {
        channel.volume = approach(channel.volume, channel.volumeTarget, kVolumeStep);
        channel.fade = approach(channel.fade, channel.fadingIn ? 1.0f : 0.0f, fadeStep);
        const float gain = channel.volume * equalPower(channel.fade) * (channel.isVoice ? 1 : duckGains_[i]);
        // A mono clip sounds at full level on both speakers.
        const float left = source_[i * channel.channels];
        const float right = source_[i * channel.channels + channel.channels - 1];
        into[2 * i] += left * gain;
        into[2 * i + 1] += right * gain;
    }
    // A held channel waits where it is; one that was let go, or has run out, ends.
    if (!more || (channel.isSilent() && !channel.owner)) channel.sounding = false;
}

/// All of them, but for a channel fading to silence: only until it gets there, so that a held tune carries on from
/// where it fell silent.
std::size_t AudioMixer::framesToPlay(const Channel& channel, std::size_t frames) const {
    if (channel.fadingIn) return frames;
    const float step = channel.isTune() ? kTuneFadeStep : kEffectFadeStep;
    return std::min(frames, static_cast<std::size_t>(std::ceil(channel.fade / step)));
}

bool AudioMixer::read(Channel& channel, std::span<float> into, std::size_t frames) {
    const auto width = static_cast<std::size_t>(channel.channels);
    std::size_t done = 0;
    bool rewound = false;
    while (done < frames) {
        std::size_t got = 0;
        const std::span<float> rest = into.subspan(done * width, (frames - done) * width);
        if (channel.stream) {
            got = channel.stream->read(rest);
        } else {
            got = std::min(channel.samples->size() / width - channel.at, frames - done);
            std::copy_n(channel.samples->begin() + static_cast<std::ptrdiff_t>(channel.at * width), got * width,
                        rest.begin());
            channel.at += got;
        }
        done += got;
        rewound = rewound && got == 0;
        if (done == frames) break;
        // An empty clip that loops would otherwise go round for ever.
        if (!channel.loops || rewound) {
            std::fill(rest.begin() + static_cast<std::ptrdiff_t>(got * width), rest.end(), 0.0f);
            return false;
        }
        channel.stream ? channel.stream->rewind() : void(channel.at = 0);
        rewound = true;
    }
    return true;
}

}  // namespace ringlight
