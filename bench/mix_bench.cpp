// What one buffer of the sound card costs the mixer's thread: a tune decoded as it plays, a voice line that ducks it,
// and a handful of effects, through the headroom and the limiter. A buffer lasts 23 ms.
#include <benchmark/benchmark.h>

#include "app/options.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"

namespace ringlight {
namespace {

constexpr std::size_t kBufferFrames = 1024;
constexpr std::array kEffects{"Star_score", "show_popup", "Coins_burst", "Money_receive", "Tap_stream_1"};

void mixABuffer(benchmark::State& state) {
    Assets::mount(Bundle::open(assetsFolder() / "Android" / encBundleName("audio")));
    const auto device = AudioDevice::openUnplugged();
    AudioPlayer tune;
    AudioPlayer voice;
    std::array<AudioPlayer, kEffects.size()> effects;
    const auto play = [](AudioPlayer& player, const char* clip, bool loop) {
        player.setClip(AudioClip::find(clip));
        player.setLoop(loop);
        player.play();
    };
    play(tune, "BM_Livestream", true);
    play(voice, "098_whatisthat_Ferosk", true);
    for (std::size_t i = 0; i < kEffects.size(); ++i) play(effects[i], kEffects[i], true);
    std::vector<std::int16_t> buffer(2 * kBufferFrames);
    for (auto _ : state) {
        device->pull(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(mixABuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringlight
