// The mix as a sound card would be given it, made from the game's own clips by an unplugged device.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/stage.h"
#include "support/bundles.h"
#include "support/sound_difference.h"

namespace ringlight {
namespace {

using Mix = std::vector<std::int16_t>;

constexpr int kFullScale = 32767;
/// -1 dBFS, where the limiter holds the sum.
constexpr int kCeiling = 29204;

int peakOf(std::span<const std::int16_t> mix) {
    int peak = 0;
    for (const std::int16_t sample : mix) peak = std::max(peak, std::abs(int{sample}));
    return peak;
}

class AudioMixTest : public testing::Test {
protected:
    void SetUp() override {
        mountBundle("audio");
        device = AudioDevice::openUnplugged();
    }

    Mix pull(double seconds) {
        Mix mix(2 * static_cast<std::size_t>(std::lround(seconds * kMixRate)));
        device->pull(mix);
        return mix;
    }
    static void play(AudioPlayer& player, const char* clip, bool loop = false) {
        player.setClip(AudioClip::find(clip));
        player.setLoop(loop);
        player.play();
    }

    std::unique_ptr<AudioDevice> device;
};

// The pairs that start together in the game, over the tune that plays with them.
TEST_F(AudioMixTest, AVoiceOverItsTuneAndEffectNeverClipsWhereverInTheTuneItStarts) {
    struct Together {
        const char* tune;
        const char* effect;
        const char* voice;
    };
    constexpr std::array kTogether{Together{"BM_Livestream", "show_popup", "098_whatisthat_Ferosk"},
                                   Together{"BM_Outfit", "Star_score", "NotBad_Outfit"},
                                   Together{"Cream_Mukbang_minigame_BM", "Money_receive", "023_yucky"}};
    constexpr int kStarts = 24;
    constexpr double kApart = 0.37;
    for (const Together& together : kTogether) {
        SCOPED_TRACE(together.voice);
        AudioPlayer tune, effect, voice;
        play(tune, together.tune, true);
        int peak = 0;
        for (int start = 0; start < kStarts; ++start) {
            pull(kApart);
            play(effect, together.effect);
            play(voice, together.voice);
            peak = std::max(peak, peakOf(pull(voice.clip()->length())));
        }
        EXPECT_LT(peak, kFullScale);
    }
}

// Twenty effects at once, at full volume, over a tune: far more than any screen plays.
TEST_F(AudioMixTest, ThePileOfEveryEffectAtOnceStaysUnderTheCeiling) {
    constexpr std::array kEffects{"Star_score",  "show_popup",  "Coins_burst",       "Money_receive", "Diamond_receive",
                                  "Done_outfit", "end_live",    "Upgrade_furniture", "Gift_open",     "Popup_show",
                                  "Click_btn",   "Cream_drop",  "Curtain_swish",     "Dap_dep",       "Item_land",
                                  "Wipe_whoosh", "Zoom_option", "Install_furniture", "endlive_done",  "Wrong_item"};
    AudioPlayer tune;
    play(tune, "Dance_2_Untouchable_music", true);
    pull(1);
    std::array<AudioPlayer, kEffects.size()> effects;
    for (std::size_t i = 0; i < kEffects.size(); ++i) play(effects[i], kEffects[i]);
    const int peak = peakOf(pull(1));
    EXPECT_LE(peak, kCeiling);
    EXPECT_GT(peak, kCeiling * 9 / 10) << "the pile was loud enough to need the limiter";
}

TEST_F(AudioMixTest, ATuneFadesInFromSilenceAndOutWhenStopped) {
    for (const char* clip : {"BM_Outfit", "Dance_2_Untouchable_music"}) {
        SCOPED_TRACE(clip);
        AudioPlayer tune;
        play(tune, clip, true);
        const Mix start = pull(0.005);
        const Mix later = pull(2);
        EXPECT_LT(peakOf(start), peakOf(std::span(later).last(kMixRate)) / 30) << "its first 5 ms";
        tune.stop();
        const Mix stopping = pull(0.02);
        EXPECT_GT(peakOf(stopping), peakOf(std::span(later).last(kMixRate)) / 4) << "just after it is stopped";
        pull(AudioMixer::kTuneFadeSeconds);
        EXPECT_EQ(peakOf(pull(1)), 0) << "once it has faded";
    }
}

// An effect asked for behind an ad, or while the game is away, waits in silence and is heard whole on the return.
TEST_F(AudioMixTest, AnEffectStartedWhileTheGameStandsStillWaitsSilentAndPlaysFromItsStart) {
    constexpr std::size_t kPastTheFade = 0.02 * kMixRate;
    const auto heardOnce = [this](void (*hold)(bool)) {
        device = AudioDevice::openUnplugged();
        AudioPlayer effect;
        if (hold) hold(true);
        play(effect, "Star_score");
        if (hold) {
            EXPECT_EQ(peakOf(pull(0.5)), 0) << "while it stands still";
            hold(false);
        }
        return pull(effect.clip()->length());
    };
    const Mix alone = heardOnce(nullptr);
    for (const auto hold : {&Stage::setSuspended, &Stage::setInBackground}) {
        SCOPED_TRACE(hold == &Stage::setSuspended ? "behind an ad" : "away");
        const Mix later = heardOnce(hold);
        const auto past = [](const Mix& mix) { return std::span(mix).subspan(2 * kPastTheFade); };
        EXPECT_LT(differenceDb(past(later), past(alone)), -40) << "dB against the effect played at once";
    }
}

// Just after the change the old tune goes on almost untouched, and the new one is barely there: a cut from one to
// the other would be heard as a step of the old tune's whole level.
TEST_F(AudioMixTest, ANewTuneTakesOverFromTheOldWithoutAStep) {
    constexpr double kInto = 2.3;
    constexpr double kJustAfter = 0.01;
    const auto mixOf = [this](const char* second) {
        device = AudioDevice::openUnplugged();
        AudioPlayer music;
        play(music, "BM_Livestream", true);
        pull(kInto);
        if (second) play(music, second, true);
        return pull(kJustAfter);
    };
    const Mix alone = mixOf(nullptr);
    const Mix changed = mixOf("BM_Outfit");
    EXPECT_LT(differenceDb(changed, alone), -20) << "dB against the old tune";
}

}  // namespace
}  // namespace ringlight
