// The rating popup, rated low, high, and high with a store that fails, and the settings' sliders, which really
// change the volume.
#include <fmt/format.h>

#include "engine/window/url.h"
#include "framework/audio/audio_manager.h"
#include "hub_fixture.h"
#include "platform/stand_ins/stand_ins.h"
#include "screens/settings/ui_popup_rate_us.h"
#include "services/settings/build_settings.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

using playtest::centerOf;

// One case of RateUs: what the player taps, how the store's review then behaves, and whether the
// market link is opened in the end.
struct Rating {
    const char* name;
    /// The star to tap, from 1; 0 leaves the five that the popup starts with.
    int star;
    StandIns::Review review;
    // False both for a low rating and for a high one whose review succeeds; the link is opened
    // only where the review request or its launch fails.
    bool opensStore;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rating;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Rating& rating, std::ostream* out) {
    *out << rating.name;
}

class RateUs : public HubPlay, public testing::WithParamInterface<Rating> {
protected:
    RateUs() {
        setUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The opener holds a pointer to this fixture, so it is cleared here, while the list it appends
    // to still exists.
    ~RateUs() override { setUrlOpener(nullptr); }

    /// The hub asks on its second showing of a run, never on its first.
    void showHubTwice() {
        openHub();
        EXPECT_FALSE(game().sees("UIPopupRateUs"));
        // Leaving for another mode and coming back is what makes the second showing.
        game().play(Game::Equip);
        game().untilMode(Game::Equip);
        game().play(Game::Main);
        game().untilMode(Game::Main);
        game().until("UIPopupRateUs");
        game().wait(kSettle);
    }

    std::vector<std::string> opened;
};

TEST_P(RateUs, IsAskedOnceARunAndALowRatingStaysHereWhileAHighOneGoesToTheStore) {
    StandIns::behaviour().review = GetParam().review;
    inEarlierRun([this] {
        launch();
        player(2, 0, 0);
        showHubTwice();
        // Stars are named from 1, as the field is, so a rating of 4 clicks poolStar[4].
        if (GetParam().star > 0) game().click(fmt::format("poolStar[{}]", GetParam().star));
        game().click("UIPopupRateUs/btnRate");
        game().untilGone("UIPopupRateUs");
        game().wait(1);
        EXPECT_TRUE(Config::GetRate());
        const std::vector<std::string> store{"market://details?id=" + BuildSettings::applicationId()};
        // The whole list is compared, so a link opened twice fails as well as a wrong one.
        EXPECT_EQ(opened, GetParam().opensStore ? store : std::vector<std::string>{});
    });

    // The second run starts from what the first one saved, and takes the same way through the hub
    // that brought up the popup there.
    launch();
    EXPECT_TRUE(seen().tutRate.value());
    openHub();
    game().play(Game::Equip);
    game().untilMode(Game::Equip);
    game().play(Game::Main);
    game().untilMode(Game::Main);
    game().wait(1);
    EXPECT_FALSE(game().sees("UIPopupRateUs")) << "once rated, never asked again";
}

INSTANTIATE_TEST_SUITE_P(Ratings, RateUs,
                         testing::Values(Rating{"TwoStars", 2, StandIns::Review::Succeeds, false},
                                         Rating{"Untouched", 0, StandIns::Review::Succeeds, false},
                                         Rating{"FourStarsAndARefusedRequest", 4, StandIns::Review::RequestFails, true},
                                         Rating{"AFailedLaunch", 0, StandIns::Review::LaunchFails, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using RatingStars = HubPlay;

TEST_F(RatingStars, OneStarCannotBeSentAndASecondBringsTheButtonBack) {
    launch();
    player(2, 0, 0);
    openHub();
    uiManager().showPopup<UIPopupRateUs>();
    game().wait(kSettle);
    EXPECT_TRUE(game().sees("UIPopupRateUs/btnRate"));
    game().click("poolStar[1]");
    EXPECT_FALSE(game().sees("UIPopupRateUs/btnRate"));
    EXPECT_TRUE(game().sees("btnSelectStar"));
    game().click("poolStar[2]");
    EXPECT_TRUE(game().sees("UIPopupRateUs/btnRate"));
    game().click("UIPopupRateUs/btnCancel");
    game().untilGone("UIPopupRateUs");
    // Cancelling does not count as having rated, even after stars were tapped; only the rate
    // button leaves the flag set.
    EXPECT_FALSE(seen().tutRate.value());
}

using Settings = HubPlay;

TEST_F(Settings, TheSlidersSetTheVolumeOfTheirLayerAndTheLinksOpenTheirPages) {
    std::vector<std::string> opened;
    // The opener refers to a local list, so it has to be cleared before this test returns, as its
    // last line does.
    setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    launch();
    player(1, 0, 0);
    openHub();
    game().click("btnSetting");
    game().wait(kSettle);

    const Node& music = game().node("scrollMusic");
    const Vec2 left = centerOf(music) - Vec2{music.size().x / 2, 0};
    // The volume follows where the pointer ends along the track: from the middle at 0.5 to 0.3 of
    // the width from the left end, which gives 0.3.
    game().drag(centerOf(music), left + Vec2{0.3f * music.size().x, 0});
    EXPECT_NEAR(audioManager().players(AudioManager::MUSIC).front().volume(), 0.3f, 0.02f);
    // The full fill is 402 wide, so about 120.6 is expected here.
    EXPECT_NEAR(game().node("rtProgressMusic").size().x, 0.3f * 402, 8) << "the fill follows";
    EXPECT_FLOAT_EQ(audioManager().players(AudioManager::SFX).front().volume(), 1);

    const Node& sound = game().node("scrollSound");
    // A whole width to the left of the middle ends half a track before the start, so the volume
    // has to stop at 0.
    game().drag(centerOf(sound), centerOf(sound) - Vec2{sound.size().x, 0});
    EXPECT_FLOAT_EQ(audioManager().players(AudioManager::SFX).back().volume(), 0);

    game().click("btnPrivacy");
    game().click("btnTerm");
    EXPECT_EQ(opened, (std::vector{BuildSettings::privacyUrl(), BuildSettings::termsUrl()}));
    game().click("btnOk");
    game().untilGone("UIPopupSetting");
    setUrlOpener(nullptr);
}

// At full volume the knob stands half past the end of its track; wherever the player presses it, it is taken, and
// follows the pointer from there without a jump.
TEST_F(Settings, AKnobIsTakenWhereverItIsPressed) {
    launch();
    player(1, 0, 0);
    openHub();
    game().click("btnSetting");
    game().wait(kSettle);
    const Node& track = game().node("scrollMusic");
    // Held by reference, so each centerOf below reads where the knob stands at that moment.
    const Node& knob = game().node("scrollMusic/knob");
    const float halfKnob = knob.size().x / 2;
    const float halfway = track.size().x / 2;
    const auto musicVolume = [] { return audioManager().players(AudioManager::MUSIC).front().volume(); };
    // Each round of the loop counts on starting from full volume.
    ASSERT_FLOAT_EQ(musicVolume(), 1);

    // Offsets from the knob's centre, all within its half width; the positive ones press beyond
    // the end of the track.
    for (const float onKnob : {-0.7f * halfKnob, 0.0f, 0.4f * halfKnob, 0.9f * halfKnob}) {
        SCOPED_TRACE(onKnob);
        const Vec2 pressed = centerOf(knob) + Vec2{onKnob, 0};
        // The pointer moves exactly half a track, so the volume goes from 1 to 0.5 whatever the
        // offset. A knob that jumped to centre itself under the pointer would be off by the
        // offset's share of the track.
        game().drag(pressed, pressed - Vec2{halfway, 0});
        EXPECT_NEAR(musicVolume(), 0.5f, 0.01f);
        // From the middle, a whole width to the right would reach 1.5; it stops at 1, which also
        // restores the start for the next offset.
        game().drag(centerOf(knob), centerOf(knob) + Vec2{track.size().x, 0});
        EXPECT_FLOAT_EQ(musicVolume(), 1);
    }
}

}  // namespace
}  // namespace ringlight
