// A stream played by the pointer: its days, its battles, its boosts, its invitations, and its clocks.
#include <fstream>

#include "engine/effects/particles.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/stage.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/economy/formulas.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "game/text/localization.h"
#include "platform/stand_ins/stand_ins.h"
#include "playtest/node_query.h"
#include "screens/live/comments/comment_manager.h"
#include "screens/live/gifts/bubble_gift.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using enum Currency::Type;

/// A point of the stream that no control covers.
constexpr Vec2 kStream{540, 1150};
/// What the first level-up pays a new player, once.
constexpr std::int64_t kFirstDayMoney = 7500;
constexpr std::int64_t kFirstDaySubs = 500;

struct Wallet {
    std::int64_t money = 0;
    std::int64_t subs = 0;
    std::int64_t diamonds = 0;
    int level = 0;
    bool operator==(const Wallet&) const = default;
};

class LiveStream : public PlayTest {
protected:
    static GameData& data() { return *GameData::instance; }
    static std::int64_t wallet(Currency::Type type) { return data().currency.get(type); }
    static Wallet purse() { return {wallet(Money), wallet(Sub), wallet(Diamond), data().userGroup.level()}; }

    /// A player who has seen the opening and stands in the hub, at a level of her own.
    void startInHub(int level = 1) {
        launch();
        finishSplash();
        if (level > 1) data().userGroup.setLevel(level);
        game().play(Game::Main);
        game().untilMode(Game::Main);
    }
    void goLive() {
        game().click("UISceneMenu/btnStartLiveStream");
        game().untilMode(Game::LiveStream);
    }
    /// From the first tap to the level-up popup's last button.
    void streamUntilLevelUp() {
        game().tap(kStream);
        game().until("UIPopupLevelUp/btnClaim", 60);
    }

    /// Streams, taking each boost that is offered, until an invitation opens or that much of the stream has gone by
    /// with no popup over it; returns how much has.
    float streamUntilInvited(float mostSeconds) {
        float streamed = 0;
        while (!game().sees("UIPopupComment") && streamed < mostSeconds) {
            for (const std::string popup : {"UIPopupAutoTap", "UIPopupX2Income"}) {
                if (!game().sees(popup + "/btnWatchFree")) continue;
                game().click(popup + "/btnWatchFree");
                game().untilGone(popup);
            }
            if (!uiManager().hasPopup()) streamed += playtest::Driver::kFrameSeconds;
            game().frame();
        }
        return streamed;
    }

    /// Plays a first day to its claim in an earlier run, then restarts, and returns the purse of both runs.
    std::pair<Wallet, Wallet> firstDayThenRestart(const std::string& claim, int factor) {
        const auto record = options.app.dataFolder / "purse-before-restart";
        inEarlierRun([&] {
            startInHub();
            goLive();
            // The first day is only taps and gifts.
            EXPECT_FALSE(game().sees("btnAutoTap"));
            EXPECT_FALSE(game().sees("btnX2Income"));
            streamUntilLevelUp();
            EXPECT_EQ(game().text("UIPopupLevelUp/textRewardMoney"), "7,500");
            EXPECT_EQ(game().text("UIPopupLevelUp/textRewardSub"), "500");
            EXPECT_EQ(game().text("UIPopupLevelUp/textRewardDiamond"), "0");
            // There is nothing behind the popup but a shut curtain.
            game().back();
            game().wait(1);
            EXPECT_TRUE(game().sees("UIPopupLevelUp/btnClaim"));

            const Wallet before = purse();
            game().click("UIPopupLevelUp/" + claim);
            game().untilMode(Game::Main);
            const Wallet after = purse();
            EXPECT_EQ(after, (Wallet{before.money + factor * kFirstDayMoney, before.subs + factor * kFirstDaySubs,
                                     before.diamonds, 2}));
            EXPECT_EQ(wallet(Exp), 0);
            std::ofstream(record) << after.money << ' ' << after.subs << ' ' << after.diamonds << ' ' << after.level;
        });
        Wallet earlier;
        std::ifstream(record) >> earlier.money >> earlier.subs >> earlier.diamonds >> earlier.level;
        launch();
        return {earlier, purse()};
    }
};

TEST_F(LiveStream, AFirstDayWithTheSingleClaimPaysOnceAndIsThereAfterARestart) {
    const auto [earlier, restarted] = firstDayThenRestart("btnClaim", 1);
    EXPECT_EQ(restarted, earlier);
    EXPECT_EQ(restarted.level, 2);
}

TEST_F(LiveStream, AFirstDayWithTheAdDoubledClaimPaysTwiceAndIsThereAfterARestart) {
    const auto [earlier, restarted] = firstDayThenRestart("btnClaimX2", 2);
    EXPECT_EQ(restarted, earlier);
    EXPECT_EQ(restarted.level, 2);
}

TEST_F(LiveStream, TheFirstTapOnTheStreamStartsItsIncomeButAPressOnAButtonDoesNot) {
    startInHub();
    goLive();
    game().wait(3);
    EXPECT_TRUE(game().sees("UIViewSoftTutorial/poolHand"));
    EXPECT_EQ(wallet(Exp), 0);

    game().click("UISceneHome/btnHome");
    game().click("UIPopupPromptEndLive/btnContinue");
    game().untilGone("UIPopupPromptEndLive");
    EXPECT_FALSE(data().tutGroup.tutTap.value());

    game().tap(kStream);
    EXPECT_TRUE(data().tutGroup.tutTap.value());
    game().wait(2.5);
    EXPECT_FALSE(game().sees("UIViewSoftTutorial/poolHand"));
    EXPECT_EQ(wallet(Exp), 2);
}

TEST_F(LiveStream, EndingAStreamEarlyPaysForItsSecondsAndKeepsTheLevel) {
    startInHub();
    goLive();
    game().click("UISceneHome/btnHome");
    game().until("UIPopupPromptEndLive/btnEnd");
    // Nothing streamed yet: a token coin.
    EXPECT_EQ(game().text("UIPopupPromptEndLive/textMoney"), "1");
    game().click("UIPopupPromptEndLive/btnContinue");
    game().untilGone("UIPopupPromptEndLive");

    game().tap(kStream);
    game().wait(10.5);
    game().click("UISceneHome/btnHome");
    game().until("UIPopupPromptEndLive/btnEnd");
    const std::int64_t reward =
        Amount::round(static_cast<float>(wallet(Exp)) * static_cast<float>(data().moneyIncomePerSecond()));
    EXPECT_EQ(game().text("UIPopupPromptEndLive/textMoney"), Extends::toKMB(reward));
    const Wallet before = purse();
    game().click("UIPopupPromptEndLive/btnEnd");
    game().untilMode(Game::Main);
    EXPECT_EQ(purse(), (Wallet{before.money + reward, before.subs, before.diamonds, 1}));
    EXPECT_EQ(wallet(Exp), 0);
}

TEST_F(LiveStream, APopupOnItsWayOutTakesNoMorePresses) {
    startInHub();
    goLive();
    game().click("UISceneHome/btnHome");
    const Node& end = game().until("UIPopupPromptEndLive/btnEnd");
    game().wait(0.5);
    ASSERT_TRUE(PointerRouter::hitTest(end.worldPosition()).interactable);
    game().click("UIPopupPromptEndLive/btnContinue");
    EXPECT_FALSE(PointerRouter::hitTest(end.worldPosition()).interactable);
    game().tap(playtest::centerOf(end));
    game().untilGone("UIPopupPromptEndLive");
    game().wait(2);
    EXPECT_EQ(currentGame, Game::LiveStream);
}

TEST_F(LiveStream, TheGaugeFillsWithTheStaminaSparklesAtItsEdgeAndBlazesWhenFull) {
    startInHub();
    goLive();
    auto& normal = *game().node("fxEnergeryNormal").get<Particles>();
    auto& full = *game().node("fxEnergeryMax").get<Particles>();
    const float height = game().node("rtProgressFull").size().y;
    struct Case {
        float stamina;
        bool normalPlays, fullPlays;
    };
    // Untapped, the stamina stays where it is put.
    for (const Case& c : {Case{95, false, true}, Case{50, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.stamina);
        data().staminaGroup.staminaValue = c.stamina;
        game().wait(0.1f);
        EXPECT_FLOAT_EQ(game().node("imgProgres").get<Image>()->fill, c.stamina / 100);
        EXPECT_EQ(normal.isPlaying(), c.normalPlays);
        EXPECT_EQ(full.isPlaying(), c.fullPlays);
        if (c.normalPlays) {
            EXPECT_FLOAT_EQ(normal.node().position.y, height / 2);
        }
    }
}

TEST_F(LiveStream, CommentsComeFasterWithStaminaAndKinderWithEachChapter) {
    struct Case {
        int chapter;
        float stamina;
        float secondsApart;
        float hostileShare;
    };
    for (const Case& c : {Case{1, 0, 2.25f, 0.8f}, Case{4, 100, 0.75f, 0.4f}}) {
        SCOPED_TRACE(c.chapter);
        inEarlierRun([&] {
            startInHub();
            data().userGroup.chapter.setValue(c.chapter);
            goLive();
            // Untapped, the stamina stays where it is put.
            data().staminaGroup.staminaValue = c.stamina;
            std::set<std::string> hostile;
            for (const CommentData& comment : JsonData::instance->badComments) {
                hostile.insert(Localization::Get(comment.KeyDesc));
            }
            const Node& feed = game().node("commentManager");
            const CommentView* newest = nullptr;
            int comments = 0;
            int hostileComments = 0;
            const double start = Time::now();
            while (comments < 200) {
                game().frame();
                for (const auto& row : feed.children()) {
                    const auto* view = row->get<CommentView>();
                    if (!view || !row->isActive() || view->level != 1 || view == newest) continue;
                    newest = view;
                    ++comments;
                    hostileComments += hostile.contains(row->find("textMessage")->get<Label>()->text());
                }
            }
            EXPECT_NEAR((Time::now() - start) / comments, c.secondsApart, 0.02);
            EXPECT_NEAR(static_cast<float>(hostileComments) / comments, c.hostileShare, 0.08);
        });
    }
}

TEST_F(LiveStream, AGiftPaysASponsorsShareOfTheIncomeAndAStoryStepIsBoughtOnce) {
    startInHub();
    goLive();
    // Before the first tap nothing else is earned, so the gift is all that the wallet gains.
    game().until("poolBubbleGift/myButton", 10);
    const std::int64_t money = wallet(Money);
    game().click("poolBubbleGift/myButton");
    const std::int64_t gift = wallet(Money) - money;
    const int perSecond = LogicGeneral::calcMoneyIncomePerSecondNonTap();
    const auto& sponsors = JsonData::instance->sponsors;
    const auto fewest = std::ranges::min(sponsors, {}, &SponsorData::MoneyBaseMin).MoneyBaseMin;
    const auto most = std::ranges::max(sponsors, {}, &SponsorData::MoneyBaseMax).MoneyBaseMax;
    EXPECT_GE(gift, fewest * perSecond);
    EXPECT_LE(gift, most * perSecond);
    EXPECT_TRUE(data().tutGroup.tutBubbleGift.value());
    EXPECT_FALSE(game().sees("poolBubbleGift/myButton"));

    const ProgressData& step = *data().progressGroup.getNextStoryQuest();
    game().click("poolQuestCard/myButton");
    EXPECT_EQ(wallet(Money), money + gift - step.SpendCash);
    EXPECT_EQ(game().text("poolQuestCard/textPrice"), "DONE");
    EXPECT_TRUE(data().progressGroup.isQuestComplete(step));
    game().click("poolQuestCard/myButton");
    EXPECT_EQ(wallet(Money), money + gift - step.SpendCash);
}

TEST_F(LiveStream, OnceAGiftHasBeenTakenALivelyStreamBringsGiftsThatCostAnAd) {
    startInHub();
    goLive();
    game().until("poolBubbleGift/myButton", 10);
    EXPECT_FALSE(game().sees("poolBubbleGift/iconAd"));
    game().click("poolBubbleGift/myButton");

    Object listener;
    int gifts = 0;
    listener.subscribe<EventCurrencyBlast>([&gifts] { ++gifts; });
    // Taps fill the gauge, and a full gauge brings gifts every few seconds.
    const double deadline = Time::now() + 30;
    while (!game().sees("poolBubbleGift/myButton") && Time::now() < deadline) game().tap(kStream);
    EXPECT_TRUE(game().sees("poolBubbleGift/iconAd"));

    StandIns::behaviour().ads = StandIns::Ads::Empty;
    game().click("poolBubbleGift/myButton");
    game().wait(3);
    EXPECT_EQ(gifts, 0);
    EXPECT_TRUE(game().sees("poolBubbleGift/myButton"));

    StandIns::behaviour().ads = StandIns::Ads::Fill;
    game().click("poolBubbleGift/myButton");
    EXPECT_TRUE(game().waitFor([&gifts] { return gifts == 1; }, 20));
}

TEST_F(LiveStream, AGiftUpgradeBoughtBetweenStreamsBringsGiftsSoonerInTheNext) {
    startInHub();
    // Untapped, the streamer has no stamina to bring gifts of its own: these come by the clock alone.
    const auto secondsBetweenGifts = [this] {
        const auto visible = [this] { return game().sees("poolBubbleGift/myButton"); };
        game().waitFor(visible, 10);
        game().untilGone("poolBubbleGift/myButton", 20);
        const double gone = Time::now();
        game().waitFor(visible, 90);
        return Time::now() - gone + UISceneHomeBtnBubbleGift::kLifeSeconds;
    };
    goLive();
    EXPECT_NEAR(secondsBetweenGifts(), 60, 0.1);
    game().click("UISceneHome/btnHome");
    game().click("UIPopupPromptEndLive/btnEnd");
    game().untilMode(Game::Main);

    data()
        .userGroup.upgradeGroup.getById<UpgradeGroupItem>(static_cast<int>(UpgradeItem::UpgradeDonate))
        ->level.setValue(4);
    goLive();
    EXPECT_NEAR(secondsBetweenGifts(), 48, 0.1);
}

TEST_F(LiveStream, AVersusBattleOnAnEvenLevelPaysTenTimesWhatItEarned) {
    startInHub(2);
    goLive();
    game().until("UIPopupPk/btnJoinFree");
    game().click("UIPopupPk/btnJoinFree");
    game().untilGone("UIPopupPk");
    game().tap(kStream);
    game().until("uISceneHomePkHub/hubCooldown");
    game().wait(10);
    EXPECT_GT(std::stoi(game().text("uISceneHomePkHub/textViewerQuantity")), 0);
    EXPECT_GT(data().tempPkMoneyReward, 0);

    game().until("UIPopupPkReward/btnClaim", 15);
    EXPECT_FALSE(game().sees("uISceneHomePkHub/hubCooldown"));
    const std::int64_t reward = Amount::round(data().tempPkMoneyReward * 10);
    EXPECT_EQ(game().text("UIPopupPkReward/textReward"), "+" + Extends::toKMB(reward));
    const std::int64_t subs = std::stoll(game().text("UIPopupPkReward/textRewardSub").substr(1));
    const Wallet before = purse();
    game().click("UIPopupPkReward/btnClaim");
    game().untilGone("UIPopupPkReward");
    EXPECT_EQ(wallet(Money), before.money + reward);
    EXPECT_EQ(wallet(Sub), before.subs + subs);
    EXPECT_EQ(data().tempPkMoneyReward, 0);
}

TEST_F(LiveStream, BothBoostsAreOfferedFreeOnceAndThenRun) {
    startInHub(3);
    goLive();
    game().until("UIPopupComment/btnCancel");
    game().click("UIPopupComment/btnCancel");

    // The offers come on their own clocks; the first of each is free, with a hand on it.
    game().until("UIPopupAutoTap/btnWatchFree", 40);
    EXPECT_FALSE(game().sees("UIPopupAutoTap/btnWatch"));
    game().click("UIPopupAutoTap/btnWatchFree");
    game().untilGone("UIPopupAutoTap");
    EXPECT_FLOAT_EQ(data().autoTapSecondsRemaining, 60);
    game().wait(2);
    // It taps by itself, and does not count as the player's first tap.
    EXPECT_GT(data().staminaGroup.progress(), 0);
    EXPECT_FALSE(data().tutGroup.tutTap.value());
    EXPECT_EQ(game().text("btnAutoTap/textMessage"), "00:58");

    const int plainIncome = data().moneyIncomePerSecond();
    game().until("UIPopupX2Income/btnWatchFree", 50);
    game().click("UIPopupX2Income/btnWatchFree");
    game().untilGone("UIPopupX2Income");
    EXPECT_FLOAT_EQ(data().x2IncomeSecondsRemaining, 60);
    EXPECT_GT(data().moneyIncomePerSecond(), plainIncome);

    // Afterwards each costs an ad, and the button says so.
    game().until("btnAutoTap/iconAd", 60);
    EXPECT_EQ(game().text("btnAutoTap/textMessage"), "GET");
    EXPECT_TRUE(data().tutGroup.tutAutoTapClaimed.value());
    EXPECT_TRUE(data().tutGroup.tutX2IncomeClaimed.value());
}

TEST_F(LiveStream, AnIgnoredInvitationWaitsInTheFeedAndOpensAgainFromIt) {
    startInHub(3);
    goLive();
    game().until("UIPopupComment/btnCancel");
    const std::string title = game().text("UIPopupComment/textTitle");
    game().click("UIPopupComment/btnCancel");
    game().untilGone("UIPopupComment");

    game().click("specialComment");
    game().until("UIPopupComment/btnCancel");
    EXPECT_EQ(game().text("UIPopupComment/textTitle"), title);
    game().click("UIPopupComment/btnCancel");
    game().untilGone("UIPopupComment");
    game().wait(1);
    EXPECT_TRUE(game().sees("specialComment"));

    // The side quest's clock stays parked: no second invitation comes in this stream.
    EXPECT_GE(streamUntilInvited(150), 150);

    // Accepted from the feed, it plays the game that it held, and the feed lets it go.
    const Game invited = data().userGroup.nextMiniGame();
    game().click("specialComment");
    game().click("UIPopupComment/btnOk");
    game().untilMode(invited);
    game().click("btnBack");
    game().untilMode(Game::LiveStream);
    EXPECT_FALSE(game().sees("specialComment"));
}

TEST_F(LiveStream, AnAcceptedInvitationPlaysItsGameAndTheNextComesAHundredSecondsOfStreamLater) {
    startInHub(3);
    goLive();
    game().until("UIPopupComment/btnOk");
    const Game invited = data().userGroup.nextMiniGame();
    game().click("UIPopupComment/btnOk");
    game().untilMode(invited);
    game().click("btnBack");
    game().untilMode(Game::LiveStream);

    // Back from a side quest the stream keeps its clocks, and the next invitation comes 100 s of stream after the
    // acceptance, its cue 2.5 s before it. The boosts are taken as they are offered.
    EXPECT_NEAR(streamUntilInvited(200), 102.5, 0.5);
}

TEST_F(LiveStream, TheStreamStandsStillUnderAPopupAndInTheBackground) {
    startInHub(3);
    goLive();
    game().until("UIPopupComment/btnCancel");
    game().click("UIPopupComment/btnCancel");
    game().untilGone("UIPopupComment");
    game().tap(kStream);
    game().click("btnAutoTap");
    game().click("UIPopupAutoTap/btnWatchFree");
    game().untilGone("UIPopupAutoTap");
    game().wait(3);

    struct Clocks {
        std::int64_t exp, money;
        float autoTap;
        bool operator==(const Clocks&) const = default;
    };
    const auto clocks = [] { return Clocks{wallet(Exp), wallet(Money), data().autoTapSecondsRemaining}; };
    const std::pair<const char*, std::function<void()>> pauses[]{
        {"the end-stream prompt",
         [&] {
             game().click("UISceneHome/btnHome");
             game().until("UIPopupPromptEndLive/btnContinue");
             const Clocks held = clocks();
             game().wait(10);
             EXPECT_EQ(clocks(), held);
             game().click("UIPopupPromptEndLive/btnContinue");
         }},
        {"the background",
         [&] {
             game().background();
             const Clocks held = clocks();
             game().wait(10);
             EXPECT_EQ(clocks(), held);
             game().foreground();
             // Coming back may bring an app-open ad first, which holds the game as well.
             if (game().waitFor([&] { return game().sees("HouseAppOpen"); }, 2)) game().untilGone("HouseAppOpen");
         }},
    };
    for (const auto& [pause, hold] : pauses) {
        SCOPED_TRACE(pause);
        hold();
        const Clocks resumed = clocks();
        game().wait(2);
        EXPECT_GT(wallet(Exp), resumed.exp);
        EXPECT_LT(data().autoTapSecondsRemaining, resumed.autoTap);
    }
}

}  // namespace
}  // namespace ringlight
