/*
 * Wins the minigames by reading the running game's objects to learn where things are and when to
 * act, while acting on them only through the driver's pointer. Each play function looks up its
 * game's nodes first, so the game must already be on screen. World positions go through screenOf
 * or pointOfWorld to become pointer points. Then untilRewarded repeats a move, or merely waits,
 * until the claim button shows, and throws if that takes too long.
 */
#include "playtest/minigame_moves.h"

#include <stdexcept>

#include "minigames/ant_smasher/ant_smasher.h"
#include "minigames/bowling/bowling_game.h"
#include "minigames/hair_removal/hair_remove_game.h"
#include "minigames/ice_cream/ice_cream_game.h"
#include "minigames/mukbang/mukbang_game.h"

namespace ringlight::playtest {
namespace {

constexpr std::string_view kReward = "UIPopupMiniGameReward/btnClaim";
constexpr float kMostSeconds = 90;

bool rewardShown(const Driver& game) {
    return game.sees(kReward);
}

// The reference belongs to the scene, so it holds only while that game's node lives.
template <class T>
T& running(const Driver& game, std::string_view root) {
    T* found = game.node(root).get<T>();
    if (!found) throw std::runtime_error(std::string(root) + " is not running");
    return *found;
}

/// Plays `move` until the reward is up.
void untilRewarded(Driver& game, std::string_view what, const std::function<void()>& move) {
    // The limit is checked between moves, so a long move can overrun it. Every move must play at
    // least one frame, as nothing else in the loop advances the game.
    const double start = Time::now();
    while (!rewardShown(game)) {
        if (Time::now() - start > kMostSeconds) throw std::runtime_error(std::string(what) + " was not won in time");
        move();
    }
}

Vec2 screenOf(const Node& node) {
    return pointOfWorld(node.worldPosition());
}

// Keeps taps away from the edges: (540, 900) passes, while (540, 400) is too high up.
bool onScreen(Vec2 point) {
    return point.x > 60 && point.x < 1020 && point.y > 420 && point.y < 1700;
}

}  // namespace

void playAntSmasher(Driver& game) {
    const AntSmasher& smasher = running<AntSmasher>(game, "AntSmasher");
    untilRewarded(game, "The ant smasher", [&] {
        for (const Ref<AntAgent>& ant : smasher.antPool) {
            // The pool also holds ants that are not in play or are already squashed.
            if (!Extends::isActive(ant) || ant->isSmashed) continue;
            // Where it will be when the hand lands.
            const Vec2 at = screenOf(ant->node()) + Vec2{0, 60};
            if (!onScreen(at)) continue;
            game.tap(at);
            game.wait(0.6f);
            // One tap a move, so that positions are read afresh after the wait.
            return;
        }
        game.wait(0.2f);
    });
}

void playMukbang(Driver& game) {
    // The freak show has a root of its own name, but the same component runs both.
    Node& root = game.node(game.sees("MukbangGameFreak") ? "MukbangGameFreak" : "MukbangGame");
    MukbangGame& show = *root.get<MukbangGame>();
    const Node& mouth = game.node("faceZone");
    untilRewarded(game, "The eating show", [&] {
        if (show.currentState() != MukbangGame::State::Playing) {
            game.wait(0.2f);
            return;
        }
        const std::vector<Node*> dishes = findVisible("dishes/foods");
        const auto wanted = [&](Node* dish) {
            const MukBangFood& food = *dish->get<MukBangFood>();
            // A request is matched by identity, so only that very dish will do; without one, the
            // first dish with food left is taken.
            return show.requested() ? &food == show.requested() : !food.isEmpty();
        };
        const auto dish = std::ranges::find_if(dishes, wanted);
        if (dish == dishes.end()) throw std::runtime_error("no dish is left to eat");
        const MukBangFood& food = *(*dish)->get<MukBangFood>();
        const auto piece = std::ranges::find_if(
            food.pickupItems, [](const Ref<MukBangFoodItem>& item) { return Extends::isActive(item); });
        // Grabs the first active piece of the food, or the dish itself when no piece is active.
        const Vec2 from = piece != food.pickupItems.end() ? screenOf((*piece)->node()) : screenOf(**dish);
        game.drag(from, screenOf(mouth));
        game.wait(0.3f);
    });
}

void playIceCream(Driver& game, int scoops) {
    const IceCreamGame& tower = running<IceCreamGame>(game, "IceCreamGame");
    // A scoop slides while gravity does not act on it and falls once it does. Between scoops there
    // may be none in play.
    const auto sliding = [&] {
        const IceCreamGamePiece* piece = tower.inPlay();
        return piece && piece->rb->gravityScale <= 0;
    };
    const auto dropAt = [&](const std::function<bool(float)>& near) {
        // The order matters: `sliding` rules out a null piece before its position is read.
        if (!game.waitFor([&] { return sliding() && near(tower.inPlay()->node().position.x); }, 10)) {
            throw std::runtime_error("the scoop never came where it was wanted");
        }
        game.tap({540, 900});
    };
    for (int scoop = 0; scoop < scoops; ++scoop) {
        // Read before the drop, so that the landing shows as a rise in the count.
        const int before = tower.stacked();
        // Near the middle: a scoop at x = 0.1 is dropped, one at 0.2 has to slide on.
        dropAt([](float x) { return std::abs(x) < 0.15f; });
        if (!game.waitFor([&] { return tower.stacked() > before; }, 10)) {
            throw std::runtime_error("a scoop did not land on the tower");
        }
    }
    // Dropped within 0.3 of either end of the slide to miss the tower; after that there is nothing
    // to do but wait for the reward.
    dropAt([](float x) { return std::abs(x) > IceCreamGame::kSlideLimit - 0.3f; });
    untilRewarded(game, "The ice-cream tower", [&] { game.wait(0.2f); });
}

void playHairRemoval(Driver& game) {
    const HairRemoveGame& salon = running<HairRemoveGame>(game, "HairRemoveGame");
    const Node& pick = game.node("tray/pick");
    // How far the tip lies from the tool's own position. Subtracting it from a target puts the tip
    // there, not the tool's middle.
    const Vec2 tipReach = pick.get<HairRemoveGameTool>()->activePoint->localPosition();
    // From the lowest up, each from straight below, so that the tweezers never pass another hair on the way.
    std::vector<Node*> hairs = findVisible("hairs");
    std::ranges::sort(hairs, {}, [](const Node* hair) { return hair->worldPosition().y; });
    for (Node* hair : hairs) {
        // Once the game leaves its first step, the hairs still in this list need no pulling.
        if (salon.step() != 0) break;
        game.press(screenOf(pick));
        // Sideways at tray height first, then straight up to the hair, then 1.5 down to pull. With
        // a hair at y = 3 and a tip reach of 1, the tool goes to 2 and then to 0.5.
        game.move(pointOfWorld({hair->worldPosition().x, pick.worldPosition().y}));
        game.move(pointOfWorld(hair->worldPosition() - tipReach));
        game.move(pointOfWorld(hair->worldPosition() - tipReach - Vec2{0, 1.5f}));
        game.wait(2.5f);
        game.release();
        game.wait(0.6f);
    }
    const Node& cream = game.node("tray/cream");
    const HairRemoveGameTool& tube = *cream.get<HairRemoveGameTool>();
    const Node& mark = game.node("viewMarks");
    game.press(screenOf(cream));
    // The tip's offset is measured in world space after the press, while the tube is held. The
    // pointer stays down until the reward shows.
    game.move(pointOfWorld(mark.worldPosition() - (tube.activePoint->worldPosition() - cream.worldPosition())));
    untilRewarded(game, "Hair removal", [&] { game.wait(0.2f); });
    game.release();
}

void playBowling(Driver& game) {
    const BowlingGame& lane = running<BowlingGame>(game, "BowlingGame");
    untilRewarded(game, "Bowling", [&] {
        // Anything outside this window plays just one frame, so that the aim is checked on every
        // frame and the moment is not slept through.
        if (lane.isAiming() && std::abs(lane.aim()) < 0.5f) {
            game.tap({540, 900});
            game.wait(1);
            return;
        }
        game.frame();
    });
}

}  // namespace ringlight::playtest
