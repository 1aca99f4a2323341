// What the player hears when the game plays its sounds together, recorded from the game's own mixer a game frame at
// a time: nothing clips, a voice line stands clear of what plays with it, the music changes without a step, and the
// opening's music waits for the answer to the consent question.
#include <fstream>

#include "game/modes.h"
#include "game/state/game_data.h"
#include "pack/sound/loudness.h"
#include "playtest/makeover_moves.h"
#include "screens/live/versus/guests.h"
#include "support/play_test.h"
#include "support/sound_difference.h"

namespace ringlight {
namespace {

constexpr int kFullScale = 32767;
/// How far a voice line's loudest 400 ms must stand above everything else that plays in them, in LU.
constexpr double kLeastMargin = 3;
constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.05;

std::size_t frameAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kMixRate));
}

/// The stereo samples from `from` to `to` seconds, at full scale 1.
template <class Sample>
pack::Samples between(const std::vector<Sample>& stereo, double from, double to) {
    const std::size_t first = 2 * frameAt(std::max(from, 0.0));
    const std::size_t last = std::min(2 * frameAt(to), stereo.size());
    pack::Samples samples;
    for (std::size_t i = first; i < last; ++i) {
        samples.push_back(std::is_integral_v<Sample> ? static_cast<float>(stereo[i]) / kFullScale : stereo[i]);
    }
    return samples;
}

/// Both channels summed for one speaker, as a phone plays it.
pack::Samples onOneSpeaker(const pack::Samples& stereo) {
    pack::Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

double loudness(const pack::Samples& samples, int channels) {
    return pack::measure(samples, channels).momentaryMax;
}

int peakOf(const std::vector<std::int16_t>& mix, double from, double to) {
    int peak = 0;
    for (std::size_t i = 2 * frameAt(from); i < std::min(2 * frameAt(to), mix.size()); ++i) {
        peak = std::max(peak, std::abs(int{mix[i]}));
    }
    return peak;
}

struct Margins {
    double stereo = 0;
    double mono = 0;
};

/// The loudest 400 ms of the voice lines between `from` and `to`, against the rest of the mix in the same 400 ms.
Margins voiceMargins(const playtest::Recording& heard, double from, double to) {
    double loudest = pack::kSilentLufs;
    double at = from;
    for (double start = from; start + kBlockSeconds <= to; start += kHopSeconds) {
        const double voice = loudness(between(heard.voices(), start, start + kBlockSeconds), 2);
        if (voice > loudest) std::tie(loudest, at) = std::pair(voice, start);
    }
    EXPECT_GT(loudest, -40) << "a voice line was heard";
    const pack::Samples voices = between(heard.voices(), at, at + kBlockSeconds);
    const pack::Samples others = between(heard.others(), at, at + kBlockSeconds);
    return {loudest - loudness(others, 2), loudness(onOneSpeaker(voices), 1) - loudness(onOneSpeaker(others), 1)};
}

class Mix : public PlayTest {
protected:
    Mix() {
        options.record = std::filesystem::path();
        options.stems = true;
    }

    const playtest::Recording& heard() { return *game().recording(); }
    double now() { return heard().seconds(); }

    /// The mix never reaches full scale, from the first frame on.
    void expectNoClipping() { EXPECT_LT(peakOf(heard().mix(), 0, now()), kFullScale) << "over " << now() << " s"; }
    void expectVoiceStandsClear(double from, double to) {
        const Margins margins = voiceMargins(heard(), from, to);
        EXPECT_GE(margins.stereo, kLeastMargin) << "on two speakers";
        EXPECT_GE(margins.mono, kLeastMargin) << "on one";
    }
};

// Two runs of the same script on new folders: the first writes its file, which holds what the second hears.
TEST_F(Mix, ARecordingFollowsGameTimeAndIsTheSameOnEveryRun) {
    constexpr float kSeconds = 12;
    const std::filesystem::path folder = options.app.dataFolder;
    const std::filesystem::path file = folder / "heard.wav";
    for (const char* run : {"first", "second"}) {
        options.app.dataFolder = folder / run;
        options.record = run == std::string_view("first") ? file : std::filesystem::path();
        launch();
        finishSplash();
        game().wait(kSeconds - static_cast<float>(now()));
    }
    options.app.dataFolder = folder;
    EXPECT_NEAR(now(), kSeconds, playtest::Driver::kFrameSeconds);

    constexpr std::size_t kHeader = 44;
    std::ifstream written(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    ASSERT_EQ(bytes.size(), kHeader + heard().mix().size() * sizeof(std::int16_t));
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(std::memcmp(bytes.data() + kHeader, heard().mix().data(), bytes.size() - kHeader), 0);
    EXPECT_GT(peakOf(heard().mix(), 0, now()), kFullScale / 100) << "the opening's tune was heard";
}

TEST_F(Mix, TheOpeningsMusicWaitsForTheAnswerToTheConsentQuestionAndFadesIn) {
    launch();
    game().until("IntroOpeningGame");
    ASSERT_TRUE(game().sees("PopupGDPR"));
    const double asked = now();
    game().wait(5);
    EXPECT_EQ(peakOf(heard().mix(), asked, now()), 0) << "under the unanswered question";

    game().click("PopupGDPR/btnNoAgree");
    const double answered = now();
    game().wait(2);
    const pack::Samples after = between(heard().mix(), answered, now());
    const auto first = static_cast<double>(std::ranges::find_if(after, [](float s) { return s != 0; }) - after.begin());
    const double start = answered + first / 2 / kMixRate;
    EXPECT_GT(loudness(between(heard().mix(), start + 1, start + 1 + kBlockSeconds), 2), -40) << "then it plays";
    EXPECT_LT(peakOf(heard().mix(), start, start + 0.005), peakOf(heard().mix(), start + 1, start + 2) / 10)
        << "coming up from silence";
    expectNoClipping();
}

/// The invitation chimes as its guest greets the streamer, over the stream's own tune.
class VersusGreeting : public Mix, public testing::WithParamInterface<std::pair<std::uint64_t, ColabChar>> {};

TEST_P(VersusGreeting, StandsClearOfTheChimeAndTheTuneAndNothingClips) {
    options.seed = GetParam().first;
    launch();
    finishSplash();
    GameData::instance->userGroup.setLevel(2);
    game().play(Game::Main);
    game().untilMode(Game::Main);
    game().click("UISceneMenu/btnStartLiveStream");
    game().untilMode(Game::LiveStream);
    game().until("UIPopupPk");
    ASSERT_EQ(GameData::instance->colabChar, GetParam().second) << "the seed draws this guest";
    const double shown = now() - 0.1;
    game().wait(3);
    expectVoiceStandsClear(shown, now());
    expectNoClipping();
}

INSTANTIATE_TEST_SUITE_P(EachGuest, VersusGreeting,
                         testing::Values(std::pair{3, ColabChar::Ferosk}, std::pair{6, ColabChar::Tavrinex},
                                         std::pair{1, ColabChar::Halvorn}),
                         [](const auto& info) { return std::string(versusGuest(info.param.second).skin).substr(5); });

/// The stars chime as the streamer gives her verdict on the outfit.
class DressUpVerdict : public Mix, public testing::WithParamInterface<std::array<bool, 6>> {};

TEST_P(DressUpVerdict, StandsClearOfTheStarsAndTheTuneAndNothingClips) {
    launch();
    finishSplash();
    game().play(Game::DressUp);
    game().untilMode(Game::DressUp);
    playtest::playDressUp(game(), GetParam());
    const double verdict = now() - 0.1;
    game().wait(2.5);
    expectVoiceStandsClear(verdict, now());
    expectNoClipping();
}

INSTANTIATE_TEST_SUITE_P(EachVerdict, DressUpVerdict,
                         testing::Values(std::array{false, false, false, false, true, true},
                                         std::array{true, true, true, true, false, false},
                                         std::array{true, true, true, true, true, true}),
                         [](const auto& info) {
                             return std::to_string(std::ranges::count(info.param, true)) + "Right";
                         });

// The same first minute twice, on new folders: the hub's wipe leads on to the merge board's tune, or back to the
// hub's own. Just after the change the old tune goes on almost untouched and the new one is barely there; a cut would
// be a step of the old tune's whole level.
TEST_F(Mix, ANewTuneTakesOverFromTheOldWithoutAStep) {
    constexpr double kJustAfter = 0.01;
    const std::filesystem::path folder = options.app.dataFolder;
    double change = 0;
    const auto heardAfterTheWipeTo = [&](Game mode) {
        options.app.dataFolder = folder / nameOf(mode);
        launch();
        finishSplash();
        game().play(Game::Main);
        game().untilMode(Game::Main);
        game().wait(2);
        game().play(mode);
        if (mode == Game::MergeMakeup) {
            EXPECT_TRUE(game().waitFor([] { return currentGame == Game::MergeMakeup; }));
            // The frame that changed the tune has just been heard.
            change = now() - playtest::Driver::kFrameSeconds;
        }
        game().wait(2);
        expectNoClipping();
        return between(heard().mix(), change, change + kJustAfter);
    };
    const pack::Samples changed = heardAfterTheWipeTo(Game::MergeMakeup);
    const pack::Samples kept = heardAfterTheWipeTo(Game::Main);
    options.app.dataFolder = folder;

    EXPECT_LT(differenceDb(changed, kept), -20) << "dB against the old tune";
}

}  // namespace
}  // namespace ringlight
