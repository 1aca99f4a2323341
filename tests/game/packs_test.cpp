/*
 * Checks what owning a pack changes: whether interstitials are enabled, and what money, diamonds
 * and ownership are written to the save. The tests act on the live game state, then read the save
 * back or restart to see what lasts.
 */
#include <gmock/gmock.h>

#include "engine/core/bus.h"
#include "framework/ads/ad_func.h"
#include "game/game_events.h"
#include "services/settings/config.h"
#include "support/game_state.h"

namespace ringlight {
namespace {

// Does nothing and is never ready, so a test can watch the enable flag alone.
struct IdleAd : AdView {
    IdleAd() : AdView("idle") {}
    void processLoading() override {}
    void processShow(const std::string&) override {}
    bool isReady() const override { return false; }
};

using PacksTest = GameStateTest;

TEST_F(PacksTest, InterstitialsBeginAtLevelTwoAndEndWithThePackThatRemovesAds) {
    auto adapter = std::make_unique<AdAdapter>();
    adapter->add(AdType::Interstitial, std::make_unique<IdleAd>());
    // Taken before the adapter is moved away. The move hands over the pointer and leaves the ad
    // where it is, so the reference stays good.
    const AdView& interstitial = *adapter->getAd(AdType::Interstitial);
    AdFunc::add(std::move(adapter));
    restart();
    EXPECT_FALSE(interstitial.enable);

    user().levelUp();
    raise(EventLevelUp{});
    EXPECT_TRUE(interstitial.enable);
    EXPECT_EQ(Config::currLevel, 2);

    data().iapGroup.getPack(IAP_ID::il_remove_ad)->onPurchase();
    EXPECT_FALSE(interstitial.enable);
    EXPECT_TRUE(Config::GetRemoveAd());
    restart();
    EXPECT_FALSE(interstitial.enable);
}

TEST_F(PacksTest, AGrantedPackPaysWhatItHoldsAndIsStored) {
    std::vector<Currency::Type> blasts;
    listener.subscribe<EventCurrencyBlast>([&](EventCurrencyBlast e) { blasts.push_back(e.type); });
    IapPack& pack = *data().iapGroup.getPack(IAP_ID::il_starter);
    pack.onPurchase();
    // The pack's money adds to the 3000 already there: a pack of 500 would be saved as 3500.
    EXPECT_EQ(saved("k.1"), fmt::format("0,{},{}", 3000 + pack.data->Money, pack.data->Diamond));
    EXPECT_EQ(saved("k.6.0.10.0"), "1");
    EXPECT_THAT(blasts, testing::ElementsAre(Money, Diamond));

    // A damaged count below none must not leave a pack unowned once it has been granted.
    startFrom("k.6.0.10.0;-3;");
    // Counting up by one from -3 would give -2, still unowned, so a grant has to lift the count
    // above zero.
    data().iapGroup.getPack(IAP_ID::il_starter)->onPurchase();
    EXPECT_TRUE(data().iapGroup.isPurchased(IAP_ID::il_starter));
}

}  // namespace
}  // namespace ringlight
