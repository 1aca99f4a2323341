// A stream played by the pointer: its days, its battles, its boosts, its invitations, and its clocks.
#include <fstream>

#include "engine/effects/particles.h"
#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/stage.h"
#include "framework/audio/audio_manager.h"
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
#include "screens/live/invitation/invitation.h"
#include "screens/live/story/story_quest_card.h"
#include "screens/live/versus/guests.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using enum Currency::Type;
using playtest::centerOf;

/// Her face at the stream's scale, from brow to chin and cheek to cheek.
constexpr Vec2 kFaceSize{240, 240};
/// A point of the stream that no control covers.
constexpr Vec2 kStream{540, 1150};
/// Outside a battle, gifts stack this far apart.
constexpr float kGiftStackStep = 250;
/// Rows of the skins table: what the third starter set puts on her head.
constexpr int kStarterPonytail = 145;
constexpr int kStarterBigBow = 116;
/// What she wears on her head and her face as drawn: the income number never lies over them.
constexpr std::array kHeadSlots{"head", "hairFront", "accessoryHead", "accessoryFace"};
constexpr float kUnseen = std::numeric_limits<float>::max();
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
    /// The hub may greet a new level or ask for a rating on the way.
    void closeHubPopups() {
        for (int popup = 0; popup < 3 && uiManager().hasPopup(); ++popup) {
            game().back();
            game().wait(1);
        }
    }
    void goLive() {
        game().click("UISceneMenu/btnStartLiveStream");
        game().untilMode(Game::LiveStream);
    }
    /// Joins the invitation of an even level's fresh stream, and starts earning.
    void joinTheFirstBattle() {
        game().until("UIPopupPk/btnJoinFree");
        game().click("UIPopupPk/btnJoinFree");
        game().untilGone("UIPopupPk");
        game().tap(kStream);
    }
    /// Leaves the side quest of an odd level's fresh stream for later.
    void ignoreTheFirstInvitation() {
        game().until("UIPopupComment/btnCancel");
        game().click("UIPopupComment/btnCancel");
        game().untilGone("UIPopupComment");
    }
    /// From the first tap to the level-up popup's last button.
    void streamUntilLevelUp() {
        game().tap(kStream);
        game().until("UIPopupLevelUp/btnClaim", 60);
    }

    /// What a player has on by level 4: the third starter set's ponytail and big bow.
    static void wearTheThirdStarterSet() {
        auto& worn = data().userGroup.mainCharData.skinData.currentSkins;
        worn.setValueAt(static_cast<int>(EquipItemType::Hair), kStarterPonytail);
        worn.setValueAt(static_cast<int>(EquipItemType::Accessories), kStarterBigBow);
    }
    /// The streamer, whom the last `goLive` brought on.
    Figure& her() { return *game().node("playerAnimation").get<Figure>(); }
    /// A box of the world as it stands on screen.
    static Rect onScreen(const Rect& world) {
        const Vec2 one = playtest::pointOfWorld(world.min);
        const Vec2 other = playtest::pointOfWorld(world.max);
        return Rect{glm::min(one, other), glm::max(one, other)};
    }
    /// Where a slot of hers is drawn on screen.
    Rect drawn(std::string_view slot) { return onScreen(her().slotWorldBounds(slot)); }
    /// Where a label's text shows on screen: the box that it needs, set in the label's own as the label aligns it.
    static Rect textRectOf(const Node& node) {
        const Label& label = *node.get<Label>();
        const Rect box = node.rect();
        const Vec2 size = label.preferredSize();
        const Vec2 side{static_cast<float>(label.align) / 2, static_cast<float>(label.valign) / 2};
        const Vec2 min = box.min + (box.size() - size) * side;
        return onScreen(node.toWorld().bounds({min, min + size}));
    }
    /// How far apart two boxes are; below 0, how deep they overlap.
    static float gap(const Rect& a, const Rect& b) {
        return std::max({a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y});
    }
    /// Plays frame by frame while the stream is uncovered and `going` holds, with a tap every tenth of a second,
    /// which keeps her at her liveliest dance; `look` sees each frame.
    void streamTapping(const std::function<bool()>& going, const Action& look) {
        for (int frame = 0; going() && !uiManager().hasPopup(); ++frame) {
            if (frame % 6 == 0) {
                game().tap(kStream);
            } else {
                game().frame();
            }
            look();
        }
    }

    /// How near the income's coin and number come, in any frame, to her head and what she wears on it, to the
    /// story card, and to the coin of the second before or after.
    struct Clearance {
        float head = kUnseen;
        float card = kUnseen;
        float coins = kUnseen;
    };
    /// Frame by frame through a fresh stream at level 4 in the third starter set, until the invitation and then,
    /// once `answer` has answered it, until the battle or the day is over.
    Clearance incomeClearanceThroughTheDay(const std::string& answer) {
        startInHub(4);
        wearTheThirdStarterSet();
        goLive();
        EXPECT_NE(her().spriteIn("accessoryHead"), nullptr) << "her bow";
        EXPECT_TRUE(game().sees("poolQuestCard")) << "the story card";
        Clearance closest;
        const auto measure = [&](const Rect& box) {
            for (const char* slot : kHeadSlots) {
                if (const Rect worn = drawn(slot); !worn.empty()) closest.head = std::min(closest.head, gap(box, worn));
            }
            closest.card = std::min(closest.card, gap(box, playtest::rectOf(game().node("poolQuestCard"))));
        };
        // The coin and the number each for as long as it shows.
        const auto look = [&] {
            std::vector<Rect> coins;
            for (const Node* icon : playtest::findVisible("poolMoney/imgIcon")) {
                if (icon->get<Image>()->color.a <= 0) continue;
                const Rect coin = playtest::rectOf(*icon);
                measure(coin);
                for (const Rect& other : coins) closest.coins = std::min(closest.coins, gap(coin, other));
                coins.push_back(coin);
            }
            for (const Node* amount : playtest::findVisible("poolMoney/textQuantity")) {
                if (amount->get<Label>()->color.a > 0) measure(textRectOf(*amount));
            }
        };
        streamTapping([] { return true; }, look);
        game().click("UIPopupPk/" + answer);
        game().untilGone("UIPopupPk");
        streamTapping([] { return true; }, look);
        EXPECT_LT(closest.head, kUnseen) << "the income rose";
        return closest;
    }

    /// Where a reward tile of the level-up popup stands across the screen.
    float rewardTileX(const std::string& label) { return playtest::centerOf(game().node("UIPopupLevelUp/" + label)).x; }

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
            // The first level pays no diamonds: no empty tile, and the other two stand centred.
            EXPECT_FALSE(game().sees("UIPopupLevelUp/viewRewardDiamond"));
            EXPECT_NEAR(rewardTileX("textRewardMoney") + rewardTileX("textRewardSub"), 1080, 1);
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
            keep(after, record);
        });
        const Wallet earlier = kept(record);
        launch();
        return {earlier, purse()};
    }

    /// For the next run to compare with.
    static void keep(const Wallet& purse, const std::filesystem::path& record) {
        std::ofstream(record) << purse.money << ' ' << purse.subs << ' ' << purse.diamonds << ' ' << purse.level;
    }
    static Wallet kept(const std::filesystem::path& record) {
        Wallet purse;
        std::ifstream(record) >> purse.money >> purse.subs >> purse.diamonds >> purse.level;
        return purse;
    }

    /// A first day streamed to its full bar in an earlier run, which `stop` ends before the claim. The next launch
    /// must bring that level-up and pay it once; the launch after its claim, nothing.
    void cutTheFirstDayShortThenRestartTwice(const Action& stop) {
        inEarlierRun([&] {
            startInHub();
            goLive();
            game().tap(kStream);
            ASSERT_TRUE(game().waitFor([] { return data().userGroup.isReachedMaxExp(); }, 60));
            stop();
        });
        const auto record = options.app.dataFolder / "purse-after-claim";
        inEarlierRun([&] {
            startInHub();
            closeHubPopups();
            EXPECT_EQ(data().userGroup.level(), 1);
            EXPECT_TRUE(data().userGroup.isReachedMaxExp()) << "the day's experience is still there";
            goLive();
            game().until("UIPopupLevelUp/btnClaim");
            EXPECT_EQ(game().text("UIPopupLevelUp/textRewardMoney"), "7,500");
            const Wallet before = purse();
            game().click("UIPopupLevelUp/btnClaim");
            game().untilMode(Game::Main);
            EXPECT_EQ(purse(),
                      (Wallet{before.money + kFirstDayMoney, before.subs + kFirstDaySubs, before.diamonds, 2}));
            keep(purse(), record);
        });
        launch();
        EXPECT_EQ(purse(), kept(record));
        EXPECT_EQ(wallet(Exp), 0);
        finishSplash();
        game().play(Game::Main);
        game().untilMode(Game::Main);
        closeHubPopups();
        goLive();
        game().wait(10);
        EXPECT_FALSE(game().sees("UIPopupLevelUp")) << "the day was claimed once";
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

TEST_F(LiveStream, ADayKilledAtItsFullBarGetsItsLevelUpOnceAfterARestart) {
    cutTheFirstDayShortThenRestartTwice([this] {
        // She has begun her goodbye.
        game().wait(1);
        killedHere();
    });
}

TEST_F(LiveStream, ADayQuitWithItsLevelUpOpenGetsItOnceAfterARestart) {
    cutTheFirstDayShortThenRestartTwice([this] { game().until("UIPopupLevelUp/btnClaim", 20); });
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

TEST_F(LiveStream, EachOfAQuickRunOfTapsIsHeardOverTheOneBefore) {
    startInHub();
    goLive();
    const auto tapsHeard = [] {
        return std::ranges::count_if(audioManager().playing(AudioManager::SFX),
                                     [](const std::string& clip) { return clip.starts_with("Tap_stream_"); });
    };
    EXPECT_EQ(tapsHeard(), 0);
    for (int tap = 0; tap < 3; ++tap) game().tap(kStream);
    EXPECT_EQ(tapsHeard(), 3);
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
    EXPECT_THAT(analytics(), testing::HasSubstr(R"({"event":"end_liveStream","params":{"level":"1"}})"));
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

TEST_F(LiveStream, TheStoryCardOffersItsStepAtItsPriceOnlyFromItsLevelAndWhileItIsDue) {
    startInHub();
    data().currency.set(Money, 0);
    goLive();
    auto& card = *game().node("poolQuestCard").get<UIProgressStoryQuestCard>();
    const auto price = [this] { return game().node("poolQuestCard/textPrice").get<Label>(); };
    const auto clickable = [this] { return game().node("poolQuestCard/myButton").get<MyButton>()->interactable(); };
    const ProgressData& step = *data().progressGroup.getNextStoryQuest();
    ASSERT_LE(step.Level, 1);

    // Too dear: red and plain, and a click buys nothing.
    EXPECT_EQ(price()->text(), Extends::toKMB(step.SpendCash));
    EXPECT_EQ(price()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(game().sees("poolQuestCard/fxHighlight"));
    EXPECT_TRUE(clickable());
    game().click("poolQuestCard/myButton");
    EXPECT_FALSE(data().progressGroup.isQuestComplete(step));

    // The money that makes it affordable lights it up at once.
    data().currency.set(Money, step.SpendCash);
    game().frame();
    EXPECT_EQ(price()->color, colors::kWhite);
    EXPECT_TRUE(game().sees("poolQuestCard/fxHighlight"));

    // A step of a later level only says which.
    const auto later =
        std::ranges::find_if(JsonData::instance->progressStory, [](const ProgressData& row) { return row.Level > 1; });
    ASSERT_NE(later, JsonData::instance->progressStory.end());
    card.setData(*later, false);
    EXPECT_EQ(price()->text(), "REQ. LV " + std::to_string(later->Level));
    EXPECT_EQ(price()->color, colors::kWhite);
    EXPECT_FALSE(game().sees("poolQuestCard/viewCurrency"));
    EXPECT_FALSE(game().sees("poolQuestCard/fxHighlight"));
    EXPECT_FALSE(clickable());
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

// A gift that has gone leaves its place free, and the next one takes the lowest free place rather than one above
// as many as there are: that one may be taken, and two bubbles would lie one on the other.
TEST_F(LiveStream, ANewGiftTakesTheLowestFreePlaceAndCoversNoOther) {
    const auto bubble = [](int nth) { return fmt::format("poolBubbleGift/myButton[{}]", nth); };
    const auto bubbleY = [&](int nth) { return centerOf(game().node(bubble(nth))).y; };
    const auto tapUntilTwoGifts = [&] {
        const double deadline = Time::now() + 60;
        while (!game().sees(bubble(2)) && Time::now() < deadline) game().tap(kStream);
        ASSERT_TRUE(game().sees(bubble(2)));
        ASSERT_FALSE(game().sees(bubble(3)));
    };
    startInHub();
    goLive();
    tapUntilTwoGifts();
    const int lower = bubbleY(1) > bubbleY(2) ? 1 : 2;
    const float lowestPlace = bubbleY(lower);
    const float upperPlace = bubbleY(3 - lower);

    game().click(bubble(lower));
    ASSERT_TRUE(game().waitFor([&] { return !game().sees(bubble(2)); }, 20)) << "the lower gift is taken";
    tapUntilTwoGifts();
    const std::array places{bubbleY(1), bubbleY(2)};
    EXPECT_THAT(places,
                testing::UnorderedElementsAre(testing::FloatNear(lowestPlace, 1), testing::FloatNear(upperPlace, 1)));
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
    joinTheFirstBattle();
    game().until("uISceneHomePkHub/hubCooldown");
    EXPECT_THAT(analytics(), testing::HasSubstr(R"({"event":"dancing_accept","params":{"level":"2"}})"));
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

TEST_F(LiveStream, GiftBubblesGlideOutOfTheBattlesWayAndBackToTheirPlacesWhenItEnds) {
    startInHub(2);
    goLive();
    game().until("UIPopupPk/btnJoinFree");
    ASSERT_TRUE(game().sees("poolBubbleGift/myButton")) << "the first gift comes with the invitation";
    const auto center = [](const Node* bubble) { return centerOf(*bubble); };
    const Node* first = &game().node("poolBubbleGift");
    const Vec2 lowestPlace = center(first);
    joinTheFirstBattle();
    game().wait(0.5f);
    EXPECT_GT(glm::distance(center(first), lowestPlace), 100) << "out of the battle's way";

    Object listener;
    const Node* watched = nullptr;
    Vec2 during{0};
    listener.subscribe<EventEndPk>([&] {
        if (!game().sees("poolBubbleGift/myButton")) return;
        watched = &game().node("poolBubbleGift");
        during = center(watched);
    });
    // Taps keep her stamina high, which keeps gifts coming to the battle's end.
    for (int tap = 0; tap < 400 && data().pkSecondsRemaining > 0; ++tap) {
        game().tap(kStream);
        game().wait(0.05f);
    }
    ASSERT_TRUE(watched) << "a bubble to watch as the battle ends";
    const int place = watched->get<UISceneHomeBtnBubbleGift>()->place;
    const Vec2 home = lowestPlace - Vec2{0, kGiftStackStep * static_cast<float>(place)};

    game().wait(0.15f);
    EXPECT_GT(glm::distance(center(watched), during), 10) << "on its way";
    EXPECT_GT(glm::distance(center(watched), home), 10) << "not there at once";
    game().wait(0.4f);
    EXPECT_NEAR(center(watched).x, home.x, 1);
    EXPECT_NEAR(center(watched).y, home.y, 1);
}

TEST_F(LiveStream, ABattleShowsBothStreamersWholeWithNothingOverHerFaceOrLegs) {
    startInHub(4);
    goLive();
    Figure& her = *game().node("playerAnimation").get<Figure>();
    const auto point = [&](const char* bone) { return playtest::pointOfWorld(her.boneWorldPosition(bone)); };
    game().tap(kStream);
    game().wait(1.5f);

    joinTheFirstBattle();
    // Long enough for the numbers that rose before she stepped aside to be gone, and for a gift to come.
    for (int tap = 0; tap < 60; ++tap) {
        game().tap(kStream);
        game().wait(0.05f);
    }
    ASSERT_TRUE(game().sees("poolBubbleGift/myButton"));

    const Rect screen{{0, 0}, kDesignSize};
    const Rect face = Rect::around(point("face"), kFaceSize);
    EXPECT_EQ(face.intersection(screen), face);
    const auto controls = {"hubCooldown/versusBar", "viewChar", "poolMoney",   "poolBubbleGift", "btnAutoTap",
                           "btnX2Income",           "btnHome",  "poolComments"};
    for (const std::string control : controls) {
        for (const Node* node : playtest::findVisible(control)) {
            const Rect box = playtest::rectOf(*node);
            EXPECT_EQ(box.intersection(screen), box) << control << " is cut";
            EXPECT_TRUE(box.intersection(face).empty()) << control << " covers her face";
            for (const char* limb : {"handL", "handR", "shinL", "shinR", "footL", "footR"}) {
                EXPECT_TRUE(screen.contains(point(limb))) << limb;
                EXPECT_FALSE(box.contains(point(limb))) << control << " covers her " << limb;
            }
        }
    }

    const Skin guest = her.data().composeSkin({versusGuest(data().colabChar).skin});
    int guestsShown = 0;
    const std::function<void(const Node&)> count = [&](const Node& node) {
        if (!node.isActiveInTree()) return;
        if (const Figure* figure = node.get<Figure>(); figure && figure->skin() == guest) ++guestsShown;
        for (const auto& child : node.children()) count(*child);
    };
    count(Stage::root());
    EXPECT_EQ(guestsShown, 1) << "the guest, once";
}

TEST_F(LiveStream, InABattleAPressOnTheGuestIsATapThatMakesHerReact) {
    startInHub(4);
    goLive();
    joinTheFirstBattle();
    game().until("uISceneHomePkHub/hubCooldown");
    Figure& guest = *game().node("pkCharacter").get<Figure>();
    const auto reacting = [&] { return guest.currentAnimation(1).starts_with("mix_click_"); };
    const auto rippleAt = [](Vec2 point) {
        return std::ranges::any_of(playtest::findVisible("poolFxClicks"),
                                   [&](const Node* ripple) { return glm::distance(centerOf(*ripple), point) < 2; });
    };
    const Rect card = playtest::rectOf(game().node("viewChar"));
    int taps = 0;
    int reactions = 0;
    // Across her card in a grid, each where no other was, and each once she has done with the one before.
    constexpr int kColumns = 4;
    constexpr int kRows = 5;
    constexpr int kPresses = kColumns * kRows;
    for (int press = 0; press < kPresses; ++press) {
        ASSERT_TRUE(game().waitFor([&] { return !reacting(); }, 1));
        const int column = press % kColumns;
        const int row = press / kColumns;
        const Vec2 point =
            card.at({static_cast<float>(column + 1) / (kColumns + 1), static_cast<float>(row + 1) / (kRows + 1)});
        game().tap(point);
        taps += rippleAt(point);
        reactions += reacting();
    }
    EXPECT_GT(data().pkSecondsRemaining, 0) << "all within the battle";
    EXPECT_EQ(taps, kPresses);
    EXPECT_EQ(reactions, kPresses);
}

TEST_F(LiveStream, InABattleTheGiftsKeepClearOfHerHands) {
    startInHub(4);
    wearTheThirdStarterSet();
    goLive();
    joinTheFirstBattle();
    std::array<float, 2> handGap{kUnseen, kUnseen};
    streamTapping([] { return data().pkSecondsRemaining > 0; },
                  [&] {
                      if (data().pkSecondsRemaining <= 0) return;
                      for (const Node* bubble : playtest::findVisible("poolBubbleGift/myButton")) {
                          const std::size_t place =
                              std::min(bubble->parent()->get<UISceneHomeBtnBubbleGift>()->place, 1);
                          for (const char* hand : {"handL", "handR"}) {
                              handGap[place] = std::min(handGap[place], gap(playtest::rectOf(*bubble), drawn(hand)));
                          }
                      }
                  });
    ASSERT_LT(handGap[1], kUnseen) << "two gifts at once";
    EXPECT_GT(handGap[0], 0) << "the lower gift clear of her hands";
    EXPECT_GT(handGap[1], 0) << "the upper gift clear of her hands";
}

TEST_F(LiveStream, AloneTheIncomeRisesClearOfHerHeadAndBowAndOfTheStoryCard) {
    const Clearance closest = incomeClearanceThroughTheDay("btnBack");
    EXPECT_TRUE(data().userGroup.isReachedMaxExp()) << "the whole day";
    EXPECT_GT(closest.head, 0) << "clear of her head and what she wears on it";
    EXPECT_GT(closest.card, 0) << "clear of the story card";
    EXPECT_GT(closest.coins, 0) << "each coin clear of the one before";
}

TEST_F(LiveStream, InABattleTheIncomeRisesClearOfHerHeadAndBowAndOfTheStoryCard) {
    const Clearance closest = incomeClearanceThroughTheDay("btnJoinFree");
    EXPECT_TRUE(game().sees("UIPopupPkReward")) << "the whole battle";
    EXPECT_GT(closest.head, 0) << "clear of her head and what she wears on it";
    EXPECT_GT(closest.card, 0) << "clear of the story card";
    EXPECT_GT(closest.coins, 0) << "each coin clear of the one before";
}

TEST_F(LiveStream, TheVersusRewardComesBackUntilItIsClaimedAndAnAdDoublesIt) {
    startInHub(2);
    goLive();
    joinTheFirstBattle();
    game().until("UIPopupPkReward/btnClaimX2", 40);
    const std::int64_t reward = Amount::round(data().tempPkMoneyReward * 10);
    const std::int64_t subs = std::stoll(game().text("UIPopupPkReward/textRewardSub").substr(1));
    const Wallet before = purse();

    // The back key pays nothing and leaves the pot, and the reward is offered again at once.
    game().back();
    game().untilGone("UIPopupPkReward");
    EXPECT_EQ(purse(), before);
    game().until("UIPopupPkReward/btnClaimX2", 1);

    game().click("UIPopupPkReward/btnClaimX2");
    game().untilGone("UIPopupPkReward", 15);
    EXPECT_EQ(wallet(Money), before.money + 2 * reward);
    EXPECT_EQ(wallet(Sub), before.subs + 2 * subs);
    EXPECT_EQ(data().tempPkMoneyReward, 0);
    game().wait(1);
    EXPECT_FALSE(game().sees("UIPopupPkReward"));
}

TEST_F(LiveStream, EachLevelBringsItsOwnInterruptionsSixSecondsIntoAFreshStream) {
    struct Gate {
        int level;
        const char* popup;  ///< none: nothing comes
        bool boosts;
    };
    constexpr Gate kGates[]{
        {1, nullptr, false},    {2, "UIPopupPk", false},     {3, "UIPopupComment", true},
        {4, "UIPopupPk", true}, {5, "UIPopupComment", true},
    };
    startInHub();
    for (const Gate& gate : kGates) {
        SCOPED_TRACE(gate.level);
        data().userGroup.setLevel(gate.level);
        closeHubPopups();
        goLive();
        EXPECT_EQ(game().sees("btnAutoTap"), gate.boosts);
        EXPECT_EQ(game().sees("btnX2Income"), gate.boosts);
        const double live = Time::now();
        const bool interrupted = game().waitFor([] { return uiManager().hasPopup(); }, 12);
        EXPECT_EQ(interrupted, gate.popup != nullptr);
        if (gate.popup) {
            EXPECT_NEAR(Time::now() - live, 6 + 2.5, 2.0 / 60);
            EXPECT_TRUE(game().sees(gate.popup));
            game().back();
            game().waitFor([] { return !uiManager().hasPopup(); });
        }
        game().click("UISceneHome/btnHome");
        game().click("UIPopupPromptEndLive/btnEnd");
        game().untilMode(Game::Main);
        game().wait(1);
    }
}

TEST_F(LiveStream, AFinishedBattlesRewardComesBeforeAWaitingOfferWhichThenKeepsItsCountdown) {
    startInHub(4);
    goLive();
    joinTheFirstBattle();
    // Long enough to outlast the first offer's clock.
    data().pkSecondsRemaining = 60;
    Object listener;
    int cues = 0;
    listener.subscribe<EventPlayerNotifSideQuest>([&cues] { ++cues; });

    // The auto-tap offer is cued while the battle still runs; the battle ends a second into its countdown.
    ASSERT_TRUE(game().waitFor([&cues] { return cues == 1; }, 40));
    ASSERT_GT(data().pkSecondsRemaining, 1);
    game().wait(1);
    data().pkSecondsRemaining = 0.01f;
    game().until("UIPopupPkReward/btnClaim", 1);
    EXPECT_FALSE(game().sees("UIPopupAutoTap"));

    game().click("UIPopupPkReward/btnClaim");
    game().untilGone("UIPopupPkReward");
    EXPECT_NEAR(secondsUntil([this] { return game().sees("UIPopupAutoTap"); }), 1.5, 3.0 / 60);
    EXPECT_EQ(cues, 1);
}

TEST_F(LiveStream, ALaterDayShowsItsDiamondsBesideTheOtherRewards) {
    startInHub(3);
    goLive();
    ignoreTheFirstInvitation();
    game().tap(kStream);
    data().currency.set(Exp, LevelInfo::totalExp(3));
    game().until("UIPopupLevelUp/btnClaim", 20);
    EXPECT_TRUE(game().sees("UIPopupLevelUp/viewRewardDiamond"));
    EXPECT_EQ(game().text("UIPopupLevelUp/textRewardDiamond"), std::to_string(LevelInfo::diamondBonus(3)));
    EXPECT_NEAR(rewardTileX("textRewardSub"), 540, 1);
    EXPECT_NEAR(rewardTileX("textRewardMoney") + rewardTileX("textRewardDiamond"), 1080, 1);
}

TEST_F(LiveStream, AnOfferWaitingWhenTheDayEndsOpensInTheNextStreamWithNoSecondCue) {
    startInHub(3);
    goLive();
    ignoreTheFirstInvitation();
    Object listener;
    int phoneCues = 0;
    listener.subscribe<EventPlayerNotifSideQuest>([&phoneCues] { ++phoneCues; });

    // The day fills a second into the offer's countdown.
    ASSERT_TRUE(game().waitFor([&phoneCues] { return phoneCues == 1; }, 40));
    game().wait(1);
    data().currency.set(Exp, LevelInfo::totalExp(3));
    game().until("UIPopupLevelUp/btnClaim", 20);
    EXPECT_FALSE(game().sees("UIPopupAutoTap"));
    game().click("UIPopupLevelUp/btnClaim");
    game().untilMode(Game::Main);
    closeHubPopups();

    goLive();
    EXPECT_NEAR(secondsUntil([this] { return game().sees("UIPopupAutoTap"); }), 1.5, 3.0 / 60);
    EXPECT_EQ(phoneCues, 1);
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
    EXPECT_THAT(analytics(), testing::HasSubstr(R"({"event":"use_auto_tap","params":{}})"));
    EXPECT_THAT(analytics(), testing::HasSubstr(R"({"event":"use_x2_income","params":{}})"));

    // With no ad to be had the button starts nothing; a watched one starts the boost.
    StandIns::behaviour().ads = StandIns::Ads::Empty;
    game().click("btnAutoTap");
    game().wait(3);
    EXPECT_LE(data().autoTapSecondsRemaining, 0);
    StandIns::behaviour().ads = StandIns::Ads::Fill;
    game().click("btnAutoTap");
    EXPECT_TRUE(game().waitFor([] { return data().autoTapSecondsRemaining > 0; }, 20));
    EXPECT_THAT(analytics(), testing::HasSubstr(R"("placement":"rv_auto_tap")"));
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

struct InvitationCase {
    Game game;
    const char* title;
    const char* missionPath;
    std::string mission;
    const char* accept;
    const char* ignore;
    std::string message;
};

TEST_F(LiveStream, EachInvitationSaysWhatItAsksAndReportsItsAnswerUnderItsGame) {
    startInHub();
    goLive();
    const auto translated = [](Localization::ID id) { return Localization::Get(id); };
    const std::string dressUpRequest = Localization::Get(JsonData::currentDressUpQuest().KeyRequest);
    const InvitationCase cases[]{
        {Game::DressUp, "Side Quest", "groupSideQuestDressUp/textContent", "CHANCE OUTFIT", "ACCEPT", "IGNORE",
         dressUpRequest},
        {Game::Acness, "New Challenge", "groupChallengeSkin/textContent", translated(Localization::MAKEOVER_TITLE_1),
         "OK", "LATER", translated(Localization::MAKEOVER_DESC_1)},
        {Game::WashHair, "New Challenge", "groupChallengeHair/textContent", translated(Localization::MAKEOVER_TITLE_2),
         "OK", "LATER", translated(Localization::MAKEOVER_DESC_2)},
        {Game::Bowling, "New Challenge", "groupSideQuestBowling/textContent", "BOWLING", "PLAY", "IGNORE", ""},
        {Game::MukbangFreak, "MUKBANG TIME!", "groupSideQuestMuckbangFreak/textContent", "MUKBANG", "ACCEPT", "IGNORE",
         ""},
        {Game::AntSmasher, "New Challenge", "groupSideQuestAntSmasher/textContent", "COCKROACH\nSMASH", "PLAY",
         "IGNORE", ""},
        {Game::HairRemoveGame, "Side Quest", "groupChallengeHairRemoval/textContent", "REMOVE\nARMPIT", "ACCEPT",
         "IGNORE", ""},
    };
    for (const InvitationCase& invitation : cases) {
        const std::string name(nameOf(invitation.game));
        SCOPED_TRACE(name);
        uiManager().showPopup<UIPopupComment>().setData(invitation.game, false);
        game().until("UIPopupComment/btnCancel");
        EXPECT_EQ(game().text("UIPopupComment/textTitle"), invitation.title);
        EXPECT_EQ(game().text(std::string("UIPopupComment/") + invitation.missionPath), invitation.mission);
        EXPECT_EQ(game().text("UIPopupComment/textCapBtnOk"), invitation.accept);
        EXPECT_EQ(game().text("UIPopupComment/textCapBtnCancel"), invitation.ignore);
        EXPECT_EQ(game().text("UIPopupComment/textMessage"), invitation.message);

        game().click("UIPopupComment/btnCancel");
        game().untilGone("UIPopupComment");
        EXPECT_THAT(analytics(), testing::HasSubstr(R"({"event":")" + name + R"(_ignore","params":{"level":"1"}})"));
        game().wait(0.5);
        EXPECT_TRUE(game().sees("specialComment"));
    }
    EXPECT_EQ(data().tutGroup.currentDressUpQuest, &JsonData::currentDressUpQuest());
    EXPECT_THAT(analytics(),
                testing::HasSubstr(R"({"event":"minigame_ignore","params":{"level":"1","game":"LiveStream"}})"));

    // The feed holds the last one ignored; taken from there, it starts that game and names it in the reports.
    game().click("specialComment");
    game().click("UIPopupComment/btnOk");
    game().untilMode(Game::HairRemoveGame);
    EXPECT_THAT(analytics(), testing::HasSubstr(R"({"event":"HairRemoveGame_accept","params":{"level":"1"}})"));
    EXPECT_THAT(analytics(),
                testing::HasSubstr(R"({"event":"minigame_accept","params":{"level":"1","game":"LiveStream"}})"));
}

TEST_F(LiveStream, TheStreamStandsStillUnderAPopupAndInTheBackground) {
    startInHub(3);
    goLive();
    ignoreTheFirstInvitation();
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
