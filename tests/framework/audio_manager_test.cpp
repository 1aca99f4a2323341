/*
 * Plays clips of a mounted bundle through an AudioManager on the stage and checks which are still
 * playing as time is stepped forward. The fixture gives music one player and effects two, so a
 * third effect at the same moment finds no place. Clip lengths can be checked to within a frame or
 * two, because the tests move time themselves through Stage::step.
 */
#include "framework/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "framework/core_events.h"
#include "support/bundles.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AudioManager::Layer;

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        mountBundle("audio");
        audio.setUpPool(MUSIC, 1, false);
        audio.setUpPool(SFX, 2, false);
        wait(0.1f);
    }
    ~AudioManagerTest() override { Stage::shutDown(); }

    // Rounding the frame count keeps float division from losing a step: 1.2 s is 120 steps of 0.01
    // s.
    static void wait(float seconds) {
        constexpr float kFrame = 0.01f;
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Stage::step(kFrame);
    }

    // This initialiser runs before the constructor body, so the manager is on the stage before its
    // pools are set up.
    AudioManager& audio = Stage::root().add<AudioManager>();
};

TEST_F(AudioManagerTest, AskingAgainForAnEffectKeepsItsPlayerBusyWithoutRestartingIt) {
    ASSERT_FLOAT_EQ(AudioClip::find("star_SCORE")->length(), 1.1f);
    EXPECT_EQ(AudioClip::find("star_SCORE")->name(), "Star_score") << "as the bundle spells it";
    audio.playSfx("Star_score");
    wait(1);
    audio.playSfx("Star_score");
    EXPECT_THAT(audio.playing(SFX), testing::SizeIs(1));
    // 1 s and 0.2 s together outlast the 1.1 s clip. Had the second request restarted it, it would
    // play until 2.1 s.
    wait(0.2f);
    EXPECT_THAT(audio.playing(SFX), IsEmpty());

    audio.playSfx("end_live");
    audio.playSfx("Click_btn");
    EXPECT_THAT(audio.playing(SFX), ElementsAre("end_live"));
}

TEST_F(AudioManagerTest, CopiesOverlapOnRequestUntilThePoolIsFull) {
    audio.playSfx("no such clip");
    for (int i = 0; i < 3; ++i) audio.playSfx("Star_score", true);
    audio.playSfx("Click_btn");
    // Two copies fill the pool. The third and the click are dropped, not queued, as the click
    // alone after 1.2 s shows.
    EXPECT_THAT(audio.playing(SFX), ElementsAre("Star_score", "Star_score"));
    wait(1.2f);
    audio.playSfx("Click_btn");
    EXPECT_THAT(audio.playing(SFX), ElementsAre("Click_btn"));
}

TEST_F(AudioManagerTest, MusicLoopsCarriesOnAfterAPauseAndIsReplaced) {
    const AudioPlayer& player = audio.players(MUSIC).front();
    audio.playMusic("Dance_Rose");
    wait(player.clip()->length() + 2);
    audio.mute(MUSIC);
    wait(1);
    EXPECT_THAT(audio.playing(MUSIC), IsEmpty());
    audio.playMusic("Dance_Rose");
    EXPECT_THAT(audio.playing(MUSIC), ElementsAre("Dance_Rose"));
    // The mute came 2 s into the second round, and the muted second does not count.
    EXPECT_NEAR(player.position(), 2, 0.02);

    audio.playMusic("BM_Outfit");
    EXPECT_THAT(audio.playing(MUSIC), ElementsAre("BM_Outfit"));
    EXPECT_EQ(player.position(), 0);
    audio.playMusic("no such clip");
    // An unknown name still stops the track before it.
    EXPECT_THAT(audio.playing(MUSIC), IsEmpty());
}

TEST_F(AudioManagerTest, MessagesReachOneLayerOrAll) {
    raise(EventAudioVolumeChange{NONE, 0.5f});
    raise(EventAudioVolumeChange{MUSIC, 0.3f});
    audio.playSfx("Star_score");
    // NONE addresses both layers, so the later message for MUSIC replaces 0.5 there alone.
    EXPECT_EQ(audio.players(MUSIC).front().volume(), 0.3f);
    EXPECT_EQ(audio.players(SFX).front().volume(), 0.5f);

    raise(EventAudioSettingChange{NONE, false});
    audio.playMusic("BM_Outfit");
    EXPECT_THAT(audio.playing(MUSIC), IsEmpty());
    wait(1.2f);
    raise(EventAudioSettingChange{NONE, true});
    // Music requested while muted is remembered and starts when the sound returns.
    EXPECT_THAT(audio.playing(MUSIC), ElementsAre("BM_Outfit"));
    EXPECT_THAT(audio.playing(SFX), IsEmpty()) << "its time ran out while it was muted";
}

}  // namespace
}  // namespace ringlight
