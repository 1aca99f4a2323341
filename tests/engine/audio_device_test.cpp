/*
 * Plays clips through an opened device and checks the samples that come out of it. SDL's disk
 * driver writes the mix to a file, and the fixture waits for that file to grow and reads stretches
 * of it back, so the tests can compare peaks or whole runs of samples. The last two tests do
 * without the fixture: they cover a missing driver, a broken clip, and the lookup of clips as
 * bundles are mounted and unmounted.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/stage.h"
#include "pack/bundle_writer.h"
#include "support/bundles.h"
#include "support/temp_folder.h"

namespace ringlight {
namespace {

using Mix = std::vector<std::int16_t>;

// Two channels at 44100 frames a second, which makes 88200 samples.
constexpr std::size_t kSamplesASecond = 2 * 44100;
// A peak above this, on a 16-bit scale that ends at 32767, counts as sound.
constexpr int kAudible = 1000;

// The projection takes an int, so the absolute value of -32768 is 32768 and does not overflow. The
// mix must not be empty, as std::ranges::max needs an element.
int peakOf(const Mix& mix) {
    return std::abs(std::ranges::max(mix, {}, [](int sample) { return std::abs(sample); }));
}

/// Opens a device that writes its mix to a file, some twenty times faster than real time.
class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        mountBundle("audio");
        // SDL reads these variables when the audio is opened, so they have to be set before
        // AudioDevice::open.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        device = AudioDevice::open();
        ASSERT_TRUE(device);
    }
    // The device is a member and is destroyed after this, so its file may still be open; POSIX
    // allows it to be removed all the same.
    void TearDown() override { std::filesystem::remove(file); }

    // The division drops a half-written sample at the end.
    std::size_t written() const { return std::filesystem::file_size(file) / sizeof(std::int16_t); }

    /// The mix from sample `from` until `seconds` from now.
    Mix record(std::size_t from, std::size_t seconds) const {
        // With `from` at 1000, 5000 samples written and 1 second asked for, this is 4000 + 88200 =
        // 92200 samples. `from` must not lie beyond what is written, or the unsigned difference
        // would wrap.
        Mix mix(written() - from + seconds * kSamplesASecond);
        while (written() < from + mix.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The offset is in bytes, two for each sample.
        std::ifstream(file, std::ios::binary)
            .seekg(static_cast<std::streamoff>(from * sizeof(std::int16_t)))
            .read(reinterpret_cast<char*>(mix.data()), std::ssize(mix) * sizeof(std::int16_t));
        return mix;
    }

    /// Leaves out what had been mixed already but was not yet in the file.
    int peakNow() const {
        // The first second is thrown away and the next one is measured.
        record(written(), 1);
        return peakOf(record(written(), 1));
    }

    // The process id keeps test processes that run side by side from writing to the same file.
    const std::filesystem::path file = fmt::format("{}ringlight-mix-{}.raw", testing::TempDir(), getpid());
    std::unique_ptr<AudioDevice> device;
    AudioPlayer player;
};

TEST_F(AudioDeviceTest, AnEffectSoundsOnceAtItsVolume) {
    const auto peakAt = [this](float volume) {
        // Taken before play, so the recording can't miss the start of the effect.
        const std::size_t from = written();
        player.setVolume(volume);
        player.play();
        return peakOf(record(from, 2));
    };
    player.setClip(AudioClip::find("Star_score"));
    const int full = peakAt(1);
    EXPECT_GT(full, kAudible);
    // Halving may fall between two whole samples, hence the small tolerance.
    EXPECT_NEAR(peakAt(0.5f), full / 2.0, 2);
    EXPECT_EQ(peakNow(), 0);
    EXPECT_TRUE(player.isPlaying()) << "no game time has passed";
}

TEST_F(AudioDeviceTest, NothingIsHeardWhilePausedBehindAnAdOrAway) {
    for (const char* clip : {"BM_Livestream", "Tool_dryer"}) {
        SCOPED_TRACE(clip);
        player.setClip(AudioClip::find(clip));
        player.setLoop(true);
        player.play();
        Stage::setSuspended(true);
        EXPECT_EQ(peakNow(), 0);
        // Set before the suspension is lifted, so there is no moment between the two in which the
        // clip could sound. Either state alone has to silence it.
        Stage::setInBackground(true);
        Stage::setSuspended(false);
        EXPECT_EQ(peakNow(), 0);
        Stage::setInBackground(false);
        EXPECT_GT(peakNow(), kAudible);

        // A player that was paused by hand must stay silent when a suspension comes and goes.
        player.pause();
        Stage::setSuspended(true);
        Stage::setSuspended(false);
        EXPECT_EQ(peakNow(), 0);
        player.play();
        EXPECT_GT(peakNow(), kAudible);

        player.setLoop(false);
        // Without the loop, game time equal to the clip's length brings it to its end.
        player.advance(player.clip()->length());
        EXPECT_EQ(peakNow(), 0);
    }
}

TEST_F(AudioDeviceTest, ATuneComesRoundAgainExactlyOnTheBeat) {
    // Counted in seconds: sixteen bars of two seconds each.
    constexpr std::size_t kSixteenBars = 32;
    player.setClip(AudioClip::find("Dance_Rose"));
    player.setLoop(true);
    player.play();
    // Drops the first second, which holds the tune's fade-in and whatever was mixed before it.
    record(written(), 1);
    // The extra second is the one compared: samples from 0 are matched with those from 32 * 88200
    // = 2822400.
    const Mix mix = record(written(), kSixteenBars + 1);

    const Mix first(mix.begin(), mix.begin() + kSamplesASecond);
    EXPECT_GT(peakOf(first), kAudible);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), mix.begin() + kSixteenBars * kSamplesASecond));
}

TEST(AudioClipTest, WithoutASoundCardThereIsNoDeviceAndABrokenFileIsRefused) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    EXPECT_FALSE(AudioDevice::open());
    // The length is given because the text holds null characters, at which a plain literal would
    // be cut to four.
    EXPECT_THROW(AudioClip("broken", std::string("OggS\0\0", 6)), std::runtime_error);
}

TEST(AudioClipTest, AClipIsForgottenWithItsBundleAndFoundAgainInTheNextOneThatHoldsIt) {
    mountBundle("audio");
    const TempFolder folder;
    // Two scratch bundles, each with a clip of the same name that no bundle of the game has.
    const auto scratch = [&](const char* file, const char* realClip) {
        // The new entry carries the bytes of a real clip, so it can be decoded.
        pack::BundleWriter writer;
        writer.add("Scratch_tap.ogg", Assets::read(realClip).value(), folder.path() / file);
        writer.write(folder.path() / file);
        return Bundle::open(folder.path() / file);
    };
    const auto first = scratch("first.zip", "Tap_stream_1.ogg");
    const auto second = scratch("second.zip", "Click_btn.ogg");

    Assets::mount(first);
    ASSERT_TRUE(AudioClip::find("scratch_tap"));
    // The name is the same in both bundles, so only the encoded bytes tell whose clip was found.
    EXPECT_TRUE(AudioClip::find("scratch_tap")->encoded() == first->read("Scratch_tap.ogg"));
    Assets::unmount(*first);
    EXPECT_FALSE(AudioClip::find("scratch_tap"));

    Assets::mount(second);
    // Asked for in another case than the entry's, as lookups ignore it.
    ASSERT_TRUE(AudioClip::find("Scratch_TAP"));
    EXPECT_TRUE(AudioClip::find("Scratch_TAP")->encoded() == second->read("Scratch_tap.ogg")) << "the second's own";
    Assets::unmount(*second);
    EXPECT_FALSE(AudioClip::find("scratch_tap"));
}

}  // namespace
}  // namespace ringlight
