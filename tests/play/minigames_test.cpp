// The short minigames played through the real game by the pointer: each is won, pays exactly its reward and leads
// back to the stream; back, skip and a refused ad do what they should.
#include <sstream>

#include "minigames/ant_smasher/ant_smasher.h"
#include "minigames/bowling/bowling_game.h"
#include "minigames/hair_removal/hair_remove_game.h"
#include "minigames/ice_cream/ice_cream_game.h"
#include "minigames/mukbang/mukbang_game.h"
#include "play/makeover_fixture.h"
#include "playtest/minigame_moves.h"
#include "playtest/script.h"

namespace ringlight {
namespace {

// Serves as a target for clicks and also as the sign that the reward popup is open: tests that
// expect no reward check that this path is not visible.
constexpr std::string_view kClaim = "UIPopupMiniGameReward/btnClaim";
// Claiming here goes through an ad first, so setAds decides whether the click pays double or
// leaves the popup as it was.
constexpr std::string_view kClaimTwice = "UIPopupMiniGameReward/btnClaimX2";

class Minigames : public MakeoverPlay {
protected:
    void enter(Game mode) { startIn(mode); }

    // Goes through the script runner, so the behaviour is spelled as in an "ads" line of a play
    // script, here "close-early" or "fill".
    void setAds(std::string_view behaviour) {
        std::istringstream line("ads " + std::string(behaviour));
        playtest::runScript(game(), line, std::cout);
    }

    /// Claims the popup with its button, which pays `times` over, and checks that exactly the reward for `score` was
    /// paid and that the stream came back.
    void claimFor(int score, std::string_view button = kClaim, int times = 1) {
        // Taken before the click, because the claim itself changes the mode, while both the reward
        // sums and the failure messages need the minigame that was played.
        const Game mode = currentGame;
        // The expected balance is built from the wallet before the click, so coins earned earlier
        // do not matter. With score 2 and times 2 it is the old balance plus twice the reward for
        // 2.
        const std::int64_t money =
            wallet(Currency::Type::Money) + times * LogicGeneral::calcMiniGameMoneyReward(mode, score);
        const std::int64_t subs = wallet(Currency::Type::Sub) + times * LogicGeneral::calcMiniGameSubReward();
        // Listening has to start before the click to catch the request that it causes. The last
        // check compares the whole list, so a second request for the stream fails as much as none.
        listenForModes();
        game().click(button);
        game().untilMode(Game::LiveStream);
        EXPECT_EQ(wallet(Currency::Type::Money), money) << nameOf(mode);
        EXPECT_EQ(wallet(Currency::Type::Sub), subs) << nameOf(mode);
        EXPECT_EQ(asked, std::vector{Game::LiveStream});
    }
};

struct Case {
    Game mode;
    // Plays until the game is won but leaves the popup unclaimed, since claimFor must read the
    // wallet before the payment.
    std::function<void(playtest::Driver&)> play;
    /// The score that the game passes to the reward, read once it has been won.
    std::function<int()> score;
};

TEST_F(Minigames, EachIsWonByThePointerPaidExactlyAndLeadsBackToTheStream) {
    // Being constexpr, it can be used in the lambdas below without a capture. The label check
    // further down spells the same number out, so the two must change together.
    constexpr int kScoops = 4;
    // Both mukbang modes share one player function. The modes without a graded result are paid as
    // score 1, ice cream by its scoops, and bowling by the pins that really fell, which are known
    // only after play.
    const Case cases[]{
        {Game::AntSmasher, playtest::playAntSmasher, [] { return 1; }},
        {Game::Mukbang, playtest::playMukbang, [] { return 1; }},
        {Game::MukbangFreak, playtest::playMukbang, [] { return 1; }},
        {Game::HairRemoveGame, playtest::playHairRemoval, [] { return 1; }},
        {Game::IceCream, [](playtest::Driver& d) { playtest::playIceCream(d, kScoops); }, [] { return kScoops; }},
        {Game::Bowling, playtest::playBowling, [] { return BowlingGame::instance->pinsDown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.mode)));
        inEarlierRun([&] {
            enter(c.mode);
            c.play(game());
            // Asked for while the minigame is still running, because claimFor leaves the mode and
            // bowling's score is read from its live instance.
            const int score = c.score();
            if (c.mode == Game::Bowling) {
                EXPECT_GE(score, 8) << "three straight rolls";
            }
            if (c.mode == Game::IceCream) {
                EXPECT_EQ(game().text("textScore"), "SCORE: 4") << "the label shows what is paid for";
            }
            claimFor(score);
        });
    }
}

TEST_F(Minigames, TheAimDecidesThePinsTheGuttersTakeAWideRollAndTheHoleEndsTheWait) {
    // The aim at which to let go, and the fewest and most pins that may fall, both ends included.
    struct Roll {
        float degrees;
        int fewest, most;
    };
    // A straight roll must take 8 to 10 pins and one at 4 degrees only 1 to 5. The last two, one
    // wide to each side, have 0 as both bounds, so a single fallen pin fails them.
    for (const Roll roll : {Roll{0, 8, 10}, Roll{4, 1, 5}, Roll{-8, 0, 0}, Roll{15, 0, 0}}) {
        SCOPED_TRACE(roll.degrees);
        // A failed ASSERT returns from this lambda only, so the remaining angles are still rolled.
        inEarlierRun([&] {
            enter(Game::Bowling);
            const BowlingGame& lane = *BowlingGame::instance;
            // The aim moves by itself, so the test waits for it to come by: for 4 degrees,
            // anything between 3.7 and 4.3 will do. The tap must follow at once, before the aim
            // moves on.
            ASSERT_TRUE(game().waitFor([&] { return lane.isAiming() && std::abs(lane.aim() - roll.degrees) < 0.3f; }));
            game().tap({540, 900});
            const double rolled = Time::now();
            // Aiming again means that the roll is over and its pins are counted. The limit of 6 is
            // wider than the 4 checked next, so a slow roll still fails with its own message.
            ASSERT_TRUE(game().waitFor([&] { return lane.isAiming(); }, 6));
            EXPECT_LT(Time::now() - rolled, 4) << "a ball in the hole cuts the wait short";
            EXPECT_GE(lane.pinsDown(), roll.fewest);
            EXPECT_LE(lane.pinsDown(), roll.most);
        });
    }
}

TEST_F(Minigames, TheLaneNarrowsTowardsThePinsAsItsBallRollsAway) {
    enter(Game::Bowling);
    const BowlingGame& lane = *BowlingGame::instance;
    // A slanted roll is needed because spread divides by the ball's place across the lane, which
    // would stay near zero on a straight one.
    ASSERT_TRUE(game().waitFor([&] { return lane.isAiming() && lane.aim() > 10; }));
    game().tap({540, 900});
    const BowlingBall& ball = *game().node("lane/poolBall").get<BowlingBall>();
    // How far across the screen the ball's view lies for each unit that the ball lies across the lane.
    const auto spread = [&] { return ball.view->position.x / ball.rb->drawnPose().position.x; };
    // Lets the ball drift sideways before the first measurement, so that the division has
    // something to work with.
    game().wait(0.2f);
    const float near = spread();
    const float nearDepth = ball.rb->drawnPose().position.z;
    // Ten units further down the lane is far enough for the narrowing to show.
    ASSERT_TRUE(game().waitFor([&] { return ball.rb->drawnPose().position.z > nearDepth + 10; }, 3));
    // Absolute values make the direction of the roll irrelevant. If a unit near the player spans
    // 60 on the screen, it must span less than 51 here.
    EXPECT_LT(std::abs(spread()), std::abs(near) * 0.85f) << "the far end of the lane is drawn narrower";
}

TEST_F(Minigames, TheFreakShowEndsOnlyWhenTheTableIsBare) {
    enter(Game::MukbangFreak);
    playtest::playMukbang(game());
    for (Node* dish : playtest::findVisible("dishes/foods")) EXPECT_TRUE(dish->get<MukBangFood>()->isEmpty());
}

TEST_F(Minigames, OneIsReachedThroughItsInvitationOnTheStream) {
    // Takes the long way through splash, menu and stream instead of enter(), since the invitation
    // itself is under test.
    launch();
    finishSplash();
    UserGroup& user = GameData::instance->userGroup;
    user.setLevel(3);
    // The rotation's fourth game is the ice-cream tower.
    user.nextMiniGame();
    // The index counts from zero, so 3 is the fourth game. It is set after nextMiniGame so that it
    // holds whatever that call has chosen.
    user.minigameIdx.setValue(3);
    game().play(Game::Main);
    game().untilMode(Game::Main);
    game().click("UISceneMenu/btnStartLiveStream");
    game().untilMode(Game::LiveStream);
    // The invitation does not come up together with the stream, so its button has to be waited for
    // before the click.
    game().until("UIPopupComment/btnOk");
    game().click("UIPopupComment/btnOk");
    game().untilMode(Game::IceCream);
    // One scoop is enough to win, and it makes the score passed to claimFor 1.
    playtest::playIceCream(game(), 1);
    claimFor(1);
}

TEST_F(Minigames, OnlyTheDishAskedForAndLetGoNearHerMouthIsEaten) {
    enter(Game::Mukbang);
    const MukbangGame& show = *game().node("MukbangGame").get<MukbangGame>();
    const Node& mouth = game().node("faceZone");
    EXPECT_NEAR(worldDepth(mouth), 0, 0.001) << "in the plane of the bites, or her reach is cut short";
    const MukBangFood& wanted = *show.requested();
    const std::vector<Node*> dishes = playtest::findVisible("dishes/foods");
    // Takes the first visible dish that was not asked for. At least two dishes must be on the
    // table, or there is nothing to dereference.
    const auto other = std::ranges::find_if(dishes, [&](Node* dish) { return dish->get<MukBangFood>() != &wanted; });
    // Drops the dish the given distance straight below her mouth, in world units, then lets the
    // game run briefly so that its reaction can be checked.
    const auto offer = [&](const Node& dish, float below) {
        game().drag(playtest::centerOf(dish), playtest::pointOfWorld(mouth.worldPosition() - Vec2{0, below}));
        game().wait(0.1f);
    };
    offer(**other, 0);
    EXPECT_TRUE(hears("Wrong_item")) << "she turns from a dish that she did not ask for";
    // The refusal must die away first, or the check after the next offer would still hear this
    // one.
    game().waitFor([] { return !hears("Wrong_item"); });
    // Together with the offer at 2.7 below, this pins down her reach: 3.3 must be too far and
    // leave the dish at step 0, while 2.7 must start a bite and bring it to step 1.
    offer(wanted.node(), 3.3f);
    EXPECT_EQ(show.currentState(), MukbangGame::State::Playing);
    EXPECT_EQ(wanted.currentStep, 0);
    EXPECT_FALSE(hears("Wrong_item")) << "a dish let go short of her mouth was not refused";
    offer(wanted.node(), 2.7f);
    EXPECT_EQ(show.currentState(), MukbangGame::State::Eating);
    EXPECT_EQ(wanted.currentStep, 1);
    EXPECT_FALSE(hears("Wrong_item"));
}

TEST_F(Minigames, TheScoopThatMissesTheTowerIsHeardFalling) {
    enter(Game::IceCream);
    const IceCreamGame& tower = *game().node("IceCreamGame").get<IceCreamGame>();
    // Waits for a scoop that has not been dropped yet, which shows in its lack of gravity, and
    // that is within 0.3 of either end of its slide, where it falls past the tower.
    ASSERT_TRUE(game().waitFor([&] {
        const IceCreamGamePiece* piece = tower.inPlay();
        return piece && piece->rb->gravityScale <= 0 &&
               std::abs(piece->node().position.x) > IceCreamGame::kSlideLimit - 0.3f;
    }));
    // Silence before the tap proves that the sound heard afterwards belongs to this fall.
    EXPECT_FALSE(hears("Wrong_item"));
    game().tap({540, 900});
    EXPECT_TRUE(game().waitFor([] { return hears("Wrong_item"); }, 5));
}

TEST_F(Minigames, TheSlidingScoopPassesUnderTheButtonsAndTheScoreAtBothEnds) {
    enter(Game::IceCream);
    const IceCreamGame& tower = *game().node("IceCreamGame").get<IceCreamGame>();
    // The box around a node's rectangle after its transform, so that scoop and buttons are
    // compared in the same space.
    const auto onScreen = [](const Node& node) { return node.toWorld().bounds(node.rect()); };
    for (const float end : {IceCreamGame::kSlideLimit, -IceCreamGame::kSlideLimit}) {
        SCOPED_TRACE(end);
        ASSERT_TRUE(game().waitFor([&] {
            const IceCreamGamePiece* piece = tower.inPlay();
            // There may be no scoop in play between two drops, so the pointer is tested before its
            // position.
            return piece && std::abs(piece->node().position.x - end) < 0.2f;
        }));
        // Measures the scoop's view, which is what the player sees, rather than the node of the
        // piece itself.
        const Rect scoop = onScreen(tower.inPlay()->view->node());
        for (const std::string_view clear : {"btnBack", "textScore"}) {
            EXPECT_TRUE(scoop.intersection(onScreen(game().node(clear))).empty()) << clear;
        }
    }
}

TEST_F(Minigames, OnlyTheToolOfTheStepWorksAndAHalfPulledHairKeepsItsPull) {
    enter(Game::HairRemoveGame);
    const HairRemoveGame& salon = *game().node("HairRemoveGame").get<HairRemoveGame>();
    // Where the pointer puts the tool's tip.
    const auto tipAt = [&](const Node& tool, Vec2 world) {
        // The pointer holds the tool, not its tip, so the target is shifted by the distance
        // between them. With a tip one unit above the tool, a hair at height 5 needs the tool at
        // height 4.
        const Node& tip = *tool.get<HairRemoveGameTool>()->activePoint;
        return playtest::pointOfWorld(world - (tip.worldPosition() - tool.worldPosition()));
    };
    // Up from below, so that it passes no other hair on the way.
    const auto take = [&](std::string_view path, Vec2 world) {
        const Node& tool = game().node(path);
        // The press is not released here: the tool stays in hand for the caller, who must let it
        // go.
        game().press(playtest::centerOf(tool));
        game().move(tipAt(tool, {world.x, tool.worldPosition().y}));
        game().move(tipAt(tool, world));
        // A plain return would copy the node, as the lambda's return type is deduced by value. The
        // wrapper keeps it a reference to the tool that is being moved.
        return std::ref(tool);
    };
    const Image& mark = *game().node("viewMarks").get<Image>();
    // Rubs the cream in while the hairs are still there, which must neither advance the step nor
    // fade the mark.
    take("tray/cream", mark.node().worldPosition());
    game().wait(2.5f);
    game().release();
    EXPECT_EQ(salon.step(), 0) << "the cream waits for the hairs";
    EXPECT_EQ(mark.color.a, 1);

    std::vector<Node*> hairs = playtest::findVisible("hairs");
    // The lowest hair is chosen because the tool comes up from below and would meet the lower ones
    // first.
    Node& hair = **std::ranges::min_element(hairs, {}, [](const Node* h) { return h->worldPosition().y; });
    const HairRemoveGameHair& pulling = *hair.get<HairRemoveGameHair>();
    const Node& pick = take("tray/pick", hair.worldPosition());
    // A pull of 0.6 must only stretch the hair, while the 1.6 further down must count as progress.
    // The threshold lies between the two.
    game().move(tipAt(pick, hair.worldPosition() - Vec2{0, 0.6f}));
    game().wait(0.3f);
    EXPECT_GT(hair.scale.x, pulling.startScale.x);
    EXPECT_EQ(pulling.progress, 0) << "too short a pull only stretches it";
    game().move(tipAt(pick, hair.worldPosition() - Vec2{0, 1.6f}));
    game().wait(0.5f);
    game().release();
    // Copied right after the release, to be compared a moment later. The pull of half a second was
    // short enough to leave the hair in place.
    const float progress = pulling.progress;
    EXPECT_GT(progress, 0);
    EXPECT_FALSE(pulling.pulled);
    game().wait(1);
    EXPECT_EQ(pulling.progress, progress) << "let go, it keeps its pull";
    EXPECT_GT(hair.scale.x, pulling.startScale.x);
}

TEST_F(Minigames, EachHairComesOutWithAPluckAndTheCreamSquelchesWhileItIsRubbedIn) {
    enter(Game::HairRemoveGame);
    const Node& pick = game().node("tray/pick");
    const Vec2 tipReach = pick.get<HairRemoveGameTool>()->activePoint->localPosition();
    std::vector<Node*> hairs = playtest::findVisible("hairs");
    // From the lowest up, so that the hairs below the next one are already out when the pick rises
    // towards it.
    std::ranges::sort(hairs, {}, [](const Node* hair) { return hair->worldPosition().y; });
    for (const Node* hair : hairs) {
        game().press(playtest::centerOf(pick));
        game().move(playtest::pointOfWorld({hair->worldPosition().x, pick.worldPosition().y}));
        game().move(playtest::pointOfWorld(hair->worldPosition() - tipReach));
        // Pulls downwards and keeps holding, because the hair comes out only after some time under
        // tension.
        game().move(playtest::pointOfWorld(hair->worldPosition() - tipReach - Vec2{0, 1.5f}));
        EXPECT_TRUE(game().waitFor([&] { return hears("Tool_pluck"); }, 4)) << "a hair came out in silence";
        game().release();
        // Waits for silence, or the pluck of this hair would be taken for that of the next.
        game().waitFor([&] { return !hears("Tool_pluck"); });
    }

    const Node& cream = game().node("tray/cream");
    const Node& tip = *cream.get<HairRemoveGameTool>()->activePoint;
    game().press(playtest::centerOf(cream));
    game().move(playtest::pointOfWorld(game().node("viewMarks").worldPosition() -
                                       (tip.worldPosition() - cream.worldPosition())));
    int squelches = 0;
    bool wasHeard = false;
    // The condition doubles as a sampler: it is evaluated again and again until the popup shows,
    // and counts the sounds on the way.
    game().waitFor([&] {
        // Counts only the change from silence to sound. Silent, heard, heard, silent, heard gives
        // 2, so one long sound is not counted twice.
        squelches += hears("Tool_foam") && !wasHeard;
        wasHeard = hears("Tool_foam");
        return game().sees("UIPopupMiniGameReward");
    });
    game().release();
    EXPECT_GE(squelches, 3) << "the cream sounds again and again while it is rubbed in";
}

TEST_F(Minigames, ADishEatenPastItsLastBiteKeepsItsLastLook) {
    enter(Game::MukbangFreak);
    const MukbangGame& show = *game().node("MukbangGameFreak").get<MukbangGame>();
    const MukBangFood& worms = *game().node("worms").get<MukBangFood>();
    // One drag more than the dish has bites, so that the last one offers a dish that is already
    // empty.
    for (int bite = 0; bite < MukBangFood::kBites + 1; ++bite) {
        game().drag(playtest::centerOf(game().node("worms/pickupItems")), playtest::centerOf(game().node("faceZone")));
        // She must have finished chewing before the next dish is offered.
        ASSERT_TRUE(game().waitFor([&] { return show.currentState() == MukbangGame::State::Playing; }, 5));
    }
    EXPECT_TRUE(worms.isEmpty());
    const std::vector<Node*> shown = playtest::findVisible("worms/steps");
    // Exactly one look may be visible. The assertion also guards the access to the first element
    // below.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front(), worms.steps.back().get());
}

TEST_F(Minigames, ASlapMissesInsectsThatHaveCrawledAway) {
    enter(Game::AntSmasher);
    const AntSmasher& smasher = *game().node("AntSmasher").get<AntSmasher>();
    Ref<AntAgent> gone;
    ASSERT_TRUE(game().waitFor([&] {
        // Insects that are out of play stay in the pool with their last position, so one that left
        // through the bottom is recognised by being inactive at -10 or lower.
        for (const Ref<AntAgent>& ant : smasher.antPool) {
            if (!ant->isActive() && ant->node().worldPosition().y <= -10) gone = ant;
        }
        return !!gone;
    }));
    // Close to where the insect vanished, at its own x and one unit or more above it, so that a
    // slap that still counted it would hit.
    const Vec2 slap{gone->node().worldPosition().x, -9};
    const auto nobodyNear = [&] {
        return std::ranges::none_of(smasher.antPool, [&](const Ref<AntAgent>& ant) {
            return ant->isActive() && glm::distance(ant->node().worldPosition(), slap) < 6;
        });
    };
    // With no active insect within 6 units, a count other than zero could come only from one that
    // has gone.
    ASSERT_TRUE(game().waitFor(nobodyNear, 10));
    game().tap(playtest::pointOfWorld(slap));
    game().wait(0.5f);
    EXPECT_EQ(game().text("textCount"), "0/10");
}

TEST_F(Minigames, BackLeavesUnpaid) {
    enter(Game::AntSmasher);
    // Read before leaving, so that the comparison at the end shows that giving up pays nothing.
    const std::int64_t money = wallet(Currency::Type::Money);
    listenForModes();
    game().click("AntSmasher/btnBack");
    game().untilMode(Game::LiveStream);
    EXPECT_EQ(asked, std::vector{Game::LiveStream});
    EXPECT_EQ(wallet(Currency::Type::Money), money);
}

TEST_F(Minigames, TheBackKeyCannotCloseTheReward) {
    enter(Game::Mukbang);
    const std::int64_t money = wallet(Currency::Type::Money);
    playtest::playMukbang(game());
    // Pressed while the popup is open. The claim button must still be there afterwards and the
    // wallet unchanged.
    game().back();
    game().wait(1);
    EXPECT_TRUE(game().sees(kClaim)) << "only a claim closes it";
    EXPECT_EQ(wallet(Currency::Type::Money), money);
}

TEST_F(Minigames, ASkipPaidByAnAdFinishesTheGameAndARefusedOneChangesNothing) {
    enter(Game::HairRemoveGame);
    setAds("close-early");
    game().click("HairRemoveGame/btnSkip");
    game().wait(3);
    // After a refused ad neither the reward may show nor the skip button vanish, so the player can
    // try again, as the second half does.
    EXPECT_FALSE(game().sees(kClaim));
    EXPECT_TRUE(game().sees("HairRemoveGame/btnSkip"));

    setAds("fill");
    game().wait(5);
    game().click("HairRemoveGame/btnSkip");
    game().until(kClaim, 10);
    EXPECT_FALSE(game().sees("HairRemoveGame/btnBack")) << "the finished tool game leaves no way out but the claim";
    claimFor(1);
}

TEST_F(Minigames, ARefusedAdPaysNothingAndAWatchedOnePaysTwice) {
    enter(Game::IceCream);
    playtest::playIceCream(game(), 2);
    setAds("close-early");
    game().click(kClaimTwice);
    game().wait(2);
    // The popup must survive the refused ad, since the same button is clicked again below.
    EXPECT_TRUE(game().sees(kClaim));
    setAds("fill");
    game().wait(5);
    // Score 2 for the two scoops, and twice over for the watched ad. Money and subs must both be
    // doubled.
    claimFor(2, kClaimTwice, 2);
}

}  // namespace
}  // namespace ringlight
