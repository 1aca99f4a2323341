/*
 * Drives the ad registry with fake views, whose answers and loading state the tests set by hand. A
 * request goes through AdFunc to a view, and the test then calls that view's callback to play the
 * end of the ad. Answers and the hook write to one list, so their order can be checked.
 */
#include "framework/ads/ad_func.h"

#include <gmock/gmock.h>

namespace ringlight {
namespace {

using testing::ElementsAre;

struct FakeView : AdView {
    FakeView() : AdView("") {}
    void processLoading() override { ++loads; }
    void processShow(const std::string& eventName) override { shown.push_back(eventName); }
    bool isReady() const override { return ready; }

    bool ready = true;
    int loads = 0;
    std::vector<std::string> shown;
};

class AdRegistry : public testing::Test {
protected:
    AdRegistry() {
        AdFunc::init();
        // The hook captures this fixture, so the destructor has to take it out before the fixture
        // is gone.
        AdFunc::onAdShow = [this](AdType) { heard.push_back("hook"); };
    }
    /// The registry is the game's for the whole run: a test leaves it as it found it.
    ~AdRegistry() override {
        AdFunc::init();
        AdFunc::onAdShow = nullptr;
    }

    // The registry takes over the adapter and with it the view. The reference stays usable because
    // moving the pointer does not move the view.
    static FakeView& addRewardedProvider() {
        auto adapter = std::make_unique<AdAdapter>();
        adapter->add(AdType::Reward, std::make_unique<FakeView>());
        auto& view = static_cast<FakeView&>(*adapter->getAd(AdType::Reward));
        AdFunc::add(std::move(adapter));
        return view;
    }

    AdAnswer note(const std::string& who) {
        return [this, who](bool success) { heard.push_back(fmt::format("{} {}", who, success)); };
    }

    Object asker;
    std::vector<std::string> heard;
};

TEST_F(AdRegistry, OffersARequestToTheFirstViewThatIsEnabledAndReady) {
    EXPECT_FALSE(AdFunc::show(AdType::Reward, asker, note("nobody"), "none"));
    FakeView& first = addRewardedProvider();
    FakeView& second = addRewardedProvider();

    EXPECT_TRUE(AdFunc::show(AdType::Reward, "a"));
    first.ready = false;
    EXPECT_TRUE(AdFunc::show(AdType::Reward, "b"));
    EXPECT_FALSE(AdFunc::show(AdType::Banner, "c"));
    AdFunc::setAdEnable(AdType::Reward, false);
    EXPECT_FALSE(AdFunc::show(AdType::Reward, asker, note("nobody"), "d"));

    EXPECT_THAT(first.shown, ElementsAre("a"));
    EXPECT_THAT(second.shown, ElementsAre("b"));
    first.onShowCallback(true);
    // The empty list also shows that neither refused request ran its callback.
    EXPECT_THAT(heard, ElementsAre()) << "a request with no callback does not run the hook";
}

TEST_F(AdRegistry, AnswersOnceAndKeepsARequestMadeFromInsideTheAnswer) {
    FakeView& view = addRewardedProvider();
    AdFunc::show(
        AdType::Reward, asker, [&](bool) { AdFunc::show(AdType::Reward, asker, note("again"), "b"); }, "a");

    // The first answer makes request "b" from inside itself, and clearing the old request
    // afterwards would lose it. The second call answers "b"; the third finds nothing waiting. The
    // hook runs for the true answer and not for the false one.
    view.onShowCallback(false);
    view.onShowCallback(true);
    view.onShowCallback(true);

    EXPECT_THAT(heard, ElementsAre("again true", "hook"));
}

TEST_F(AdRegistry, DropsTheAnswerOfADestroyedAskerButStillCountsTheAd) {
    FakeView& view = addRewardedProvider();
    auto popup = std::make_unique<Object>();
    AdFunc::show(AdType::Reward, *popup, note("popup"), "a");
    // The asker is gone before the ad ends, so its callback must not run, but the hook still does.
    popup.reset();

    view.onShowCallback(true);

    EXPECT_THAT(heard, ElementsAre("hook"));
}

TEST_F(AdRegistry, LoadsAgainFifteenSecondsAfterALoadHasEndedWithNoAd) {
    FakeView& view = addRewardedProvider();
    view.ready = false;
    AdFunc::onUpdate(100);
    EXPECT_EQ(view.loads, 1);

    // Ends the load without an ad. The 100 seconds before this do not count towards the wait: 14.5
    // is too early, and 0.5 more makes exactly 15, both being exact as floats.
    view.isLoading = false;
    AdFunc::onUpdate(14.5f);
    EXPECT_EQ(view.loads, 1);
    AdFunc::onUpdate(0.5f);
    EXPECT_EQ(view.loads, 2);
}

}  // namespace
}  // namespace ringlight
