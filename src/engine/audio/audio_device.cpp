/*
 * Connects players to the mixer, and the mixer to an SDL card that pulls samples from it on its
 * own thread. A player reaches the open device through current(); start builds a sound from its
 * clip, either a stream or cached samples, and hands it to the mixer. started_ remembers those
 * players by address, so that a change in the stage's state can be passed on to each of them. A
 * player therefore has to be stopped before it goes away.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace ringlight {
namespace {

constexpr int kStereo = 2;
/// 23 ms: a tap still sounds at once, and a busy machine does not crackle.
constexpr int kBufferFrames = 1024;
constexpr std::uint32_t kNoCard = 0;
/// Room for every player the game has, so that starting one allocates nothing.
constexpr std::size_t kMostPlayers = 64;

AudioDevice* openDevice = nullptr;

void report(std::string_view what, std::string_view why) {
    logLine("No sound from {}: {}", what, why);
}

// SDL counts in bytes: 1024 stereo frames of 16 bits are 4096 bytes, which makes a span of 2048
// samples.
void fillFromMixer(void* mixer, Uint8* bytes, int length) {
    static_cast<AudioMixer*>(mixer)->mix(
        std::span(reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

// Merged into one answer, so that a player paused by itself stays silent when the stage carries
// on.
bool isHeld(const AudioPlayer& player) {
    return player.isPaused() || Stage::isSuspended() || Stage::isInBackground();
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report("this machine", SDL_GetError());
        return nullptr;
    }
    // Made before the card is opened, because the callback needs the address of its mixer; the
    // heap keeps that address fixed when the pointer is moved.
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(kNoCard));
    // The mix is made in float and limited there; SDL converts the 16-bit result for a card that wants another format.
    const SDL_AudioSpec wanted{.freq = kMixRate,
                               .format = AUDIO_S16SYS,
                               .channels = kStereo,
                               .samples = kBufferFrames,
                               .callback = fillFromMixer,
                               .userdata = &device->mixer_};
    device->card_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->card_ == kNoCard) {
        report("this machine", SDL_GetError());
        // With card_ still kNoCard the destructor leaves SDL alone, so the subsystem is shut down
        // here, once.
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; the callback runs from here on.
    SDL_PauseAudioDevice(device->card_, 0);
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::openUnplugged() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(kNoCard));
}

AudioDevice::AudioDevice(std::uint32_t card) : card_(card) {
    openDevice = this;
    started_.reserve(kMostPlayers);
    subscribe<EventAppSuspended>([this] { refreshAll(); });
    subscribe<EventAppBackground>([this] { refreshAll(); });
}

AudioDevice::~AudioDevice() {
    // One opened in its place is left open.
    if (openDevice == this) openDevice = nullptr;
    if (card_ != kNoCard) {
        // Closed before the members go, since the callback uses mixer_ until then.
        SDL_CloseAudioDevice(card_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioDevice* AudioDevice::current() {
    return openDevice;
}

void AudioDevice::start(const AudioPlayer& player) {
    // The old sound loses its owner and fades out on its own channel while the new one starts on
    // another. The clip must not be null here, which AudioPlayer::play checks.
    stop(player);
    const AudioClip& clip = *player.clip();
    AudioMixer::Sound sound{.owner = &player,
                            .loops = player.loops(),
                            .isVoice = clip.isVoice(),
                            .volume = player.volume(),
                            .held = isHeld(player)};
    try {
        if (clip.isStreamed()) {
            sound.stream = std::make_unique<AudioDecoder>(clip.encoded());
            sound.channels = sound.stream->channels();
        } else {
            sound.samples = samplesOf(clip, sound.channels);
        }
    } catch (const std::exception& error) {
        // Only the sound is lost: the player keeps its state and runs on in silence.
        return report(clip.name(), error.what());
    }
    if (sound.samples && sound.samples->empty()) return;
    mixer_.start(std::move(sound));
    started_.push_back(&player);
}

void AudioDevice::refresh(const AudioPlayer& player) {
    mixer_.set(player, player.volume(), isHeld(player));
}

void AudioDevice::stop(const AudioPlayer& player) {
    const auto found = std::ranges::find(started_, &player);
    if (found == started_.end()) return;
    started_.erase(found);
    mixer_.stop(player);
}

// Each player's state is worked out afresh, so the same call serves for falling silent and for
// carrying on.
void AudioDevice::refreshAll() {
    for (const AudioPlayer* player : started_) refresh(*player);
}

const std::vector<float>* AudioDevice::samplesOf(const AudioClip& clip, int& channels) {
    // The mixer keeps a pointer to these samples while they sound; an unordered_map does not move
    // its elements when it grows.
    auto [known, isNew] = decoded_.try_emplace(&clip);
    if (isNew) {
        try {
            known->second.samples = AudioDecoder::decodeAll(clip.encoded(), known->second.channels);
        } catch (...) {
            // An entry left behind would pass for a decoded clip next time, with no samples and 0
            // channels.
            decoded_.erase(known);
            throw;
        }
    }
    channels = known->second.channels;
    return &known->second.samples;
}

}  // namespace ringlight
