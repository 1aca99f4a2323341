/*
 * Builds the lists of requested minigames and maps a stray number back to a game. The random draw
 * and the nearest search read the same array, so a game added there can be both drawn and
 * recognised; the fixed first list is written out by hand and leaves out Bath and WashFace.
 */
#include "game/state/side_quests.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/core/random.h"

namespace ringlight::SideQuests {
namespace {

using enum Game;

constexpr std::array kMinigames{WashHair,     Bath,    Acness,   WashFace,   Mukbang,
                                MukbangFreak, Bowling, IceCream, AntSmasher, HairRemoveGame};
constexpr int kMostGamesWithoutDressUp = 3;

}  // namespace

std::vector<Game> firstRotation() {
    return {DressUp, WashHair, MukbangFreak, IceCream, HairRemoveGame, Acness, AntSmasher, Mukbang, Bowling};
}

std::vector<Game> drawRotation() {
    std::vector<Game> pool(kMinigames.begin(), kMinigames.end());
    std::vector<Game> rotation;
    int sinceDressUp = 0;
    while (!pool.empty()) {
        const auto drawn = pool.begin() + Random::integer(0, static_cast<int>(pool.size()) - 1);
        rotation.push_back(*drawn);
        pool.erase(drawn);
        ++sinceDressUp;
        // The toss comes after each minigame, and a third one in a row forces a dress-up, so ten
        // minigames bring between three and ten of them.
        if (Random::integer(0, 1) == 1 || sinceDressUp >= kMostGamesWithoutDressUp) {
            rotation.push_back(DressUp);
            sinceDressUp = 0;
        }
    }
    return rotation;
}

Game nearestTo(int number) {
    // Widened to 64 bits because subtracting an extreme stored int would overflow in 32.
    const auto distance = [number](Game game) { return std::abs(static_cast<std::int64_t>(game) - number); };
    return std::ranges::min(DressUp, std::ranges::min(kMinigames, {}, distance), {}, distance);
}

}  // namespace ringlight::SideQuests
