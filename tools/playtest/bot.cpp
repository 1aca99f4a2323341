/*
 * Plays the game in a loop of looks until the wanted level is reached. At a look the bot answers a
 * popup or, if it answered none, takes a step in the running mode, then lets a little game time
 * pass. After that it checks that something has moved and notes a new chapter. What the steps must
 * remember sits in one BotMemory, handed to both answerPopup and playMode.
 */
#include "playtest/bot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/state/game_data.h"
#include "playtest/bot_moves.h"
#include "services/ads/ads_controller.h"

namespace ringlight::playtest {
namespace {

/// What she does between two looks at the screen.
constexpr float kLookSeconds = 0.25f;
/// Game time in which something must move on: money, subscribers, experience, the level or the mode.
constexpr float kPatienceSeconds = 900;

/// What tells that the game is moving on.
struct Progress {
    Game mode = Game::None;
    int level = 0;
    std::int64_t money = 0;
    std::int64_t subscribers = 0;
    std::int64_t experience = 0;

    // Needs loaded game data, which checkProgress makes sure of first.
    static Progress now() {
        const GameData& data = *GameData::instance;
        return {currentGame, data.userGroup.level(), data.currency.get(Currency::Type::Money),
                data.currency.get(Currency::Type::Sub), data.currency.get(Currency::Type::Exp)};
    }
    // A difference in any field counts as movement, so spending money is as good as earning it.
    bool operator==(const Progress&) const = default;
};

void addButtons(const Node& node, std::string& names) {
    for (const auto& child : node.children()) {
        // Passing over an inactive child also leaves out the buttons below it.
        if (!child->isActive()) continue;
        if (child->name.starts_with("btn")) names += " " + child->name;
        addButtons(*child, names);
    }
}

/// ", under UIPopupA (btnOne btnTwo), UIPopupB ()" for the popups on screen and their buttons, to tell what held
/// her up.
std::string popupsShown() {
    std::string shown;
    for (const char* layer : {"popupGroup", "tutGroup", "transitionGroup"}) {
        for (const Node* group : findVisible(layer)) {
            for (const auto& child : group->children()) {
                if (!child->isActive() || child->name.empty() || child->name == "popupBackground") continue;
                std::string buttons;
                addButtons(*child, buttons);
                shown += fmt::format("{}{} ({})", shown.empty() ? ", under " : ", ", child->name, buttons);
            }
        }
    }
    // Empty when no popup is up, and the message then ends with the seconds.
    return shown;
}

class Bot {
public:
    Bot(Driver& game, int level) : game_(game), level_(level) {}

    BotRun run() {
        // If the level is already reached, the loop does not run and chapterLevels stays empty.
        while (!GameData::instance || GameData::instance->userGroup.level() < level_) {
            // Popups come before play, as they may cover the mode's own controls. During a
            // transition she presses nothing.
            if (!Driver::inTransition() && !answerPopup(game_, memory_)) playMode(game_, memory_);
            game_.wait(kLookSeconds);
            checkProgress();
            noteChapter();
        }
        run_.adsLetHerDown = memory_.adsLetHerDown;
        return run_;
    }

private:
    void noteChapter() {
        if (!GameData::instance) return;
        const UserGroup& user = GameData::instance->userGroup;
        // The first look at loaded data records the chapter she starts in, whatever its number;
        // after that only a higher one adds an entry. Starting at level 1 and entering the next
        // chapter at level 5 gives 1,5.
        if (run_.chapterLevels.empty() || user.chapter.value() > chapter_) {
            chapter_ = user.chapter.value();
            run_.chapterLevels.push_back(user.level());
        }
    }

    void checkProgress() {
        if (!GameData::instance) return;
        const Progress now = Progress::now();
        if (now != last_) {
            last_ = now;
            still_ = 0;
            return;
        }
        // Adds up the pauses between looks, not the time that a step itself takes. At 0.25 s a
        // look, 3600 looks without change make 900 s, and the next one throws.
        still_ += kLookSeconds;
        if (still_ > kPatienceSeconds) {
            throw std::runtime_error(fmt::format("the bot is stuck in {} at level {}: nothing has moved for {} s{}",
                                                 nameOf(now.mode), now.level, kPatienceSeconds, popupsShown()));
        }
    }

    Driver& game_;
    int level_;
    BotMemory memory_;
    BotRun run_;
    int chapter_ = 0;
    Progress last_;
    float still_ = 0;
};

}  // namespace

BotRun bot(Driver& game, int level) {
    return Bot(game, level).run();
}

std::string describe(const BotRun& run) {
    return fmt::format("chapters_at={}", fmt::join(run.chapterLevels, ","));
}

}  // namespace ringlight::playtest
