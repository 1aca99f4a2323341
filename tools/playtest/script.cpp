/*
 * Plays a script against the game through a table of commands. Each line is split into words, its
 * first word is looked up, the number of its arguments is checked against the command's usage
 * text, and the command then acts on the driver or prints to the output. Every step reports
 * trouble by throwing, and the outermost loop adds the line's number and text, so the first
 * failure ends the script.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <map>

#include "app/mode_table.h"
#include "engine/scene/stage.h"
#include "platform/stand_ins/stand_ins.h"
#include "playtest/bot.h"
#include "playtest/measure.h"
#include "playtest/monkey.h"

namespace ringlight::playtest {
namespace {

/// One line of a script, and what it acts on.
struct Line {
    Driver& game;
    std::ostream& out;
    std::vector<std::string_view> arguments;

    std::string_view word(std::size_t i) const { return arguments[i]; }
    Vec2 point() const { return {number(0), number(1)}; }
    // The optional second argument: "until PATH 5" waits by 5, "until PATH" by the driver's
    // default.
    float patience() const { return arguments.size() > 1 ? number(1) : Driver::kPatienceSeconds; }
    float number(std::size_t i) const {
        float value = 0;
        parseValue(word(i), value);
        return value;
    }
    void print(std::string_view name, std::string_view value) const { out << name << '=' << value << '\n'; }
};

// The usage is more than help: its words and brackets set how many arguments are accepted.
struct Command {
    /// Its arguments; one in square brackets may be left out.
    std::string_view usage;
    void (*run)(const Line&);
};

void tree(const Line& line) {
    printTree(line.arguments.empty() ? Stage::root() : line.game.node(line.word(0)), line.out);
}

// Both an unknown name and the one that stands for no game are refused, before the driver is
// touched.
void play(const Line& line) {
    const auto mode = gameNamed(line.word(0));
    if (!mode || mode == Game::None) throw std::runtime_error(fmt::format("there is no mode {}", line.word(0)));
    // The game would quietly show the cleaning game in its place, which a script should not take for this mode.
    if (!hasOwnMode(*mode)) {
        throw std::runtime_error(
            fmt::format("{} has no mode of its own; the game shows the cleaning game for it", line.word(0)));
    }
    line.game.play(*mode);
}

void ads(const Line& line) {
    const std::optional<StandIns::Ads> behaviour = StandIns::adsFromName(line.word(0));
    if (!behaviour) throw std::runtime_error(fmt::format("the ads have no behaviour {}", line.word(0)));
    StandIns::behaviour().ads = *behaviour;
}

// A usage has to name as many arguments as its function reads, because `word` does not check its
// index. The keys and usages are views of literals, and the functions capture nothing, so that
// they fit a plain function pointer.
const std::map<std::string_view, Command> kCommands{
    {"wait", {"S", [](const Line& l) { l.game.wait(l.number(0)); }}},
    {"until", {"PATH [S]", [](const Line& l) { l.game.until(l.word(0), l.patience()); }}},
    {"until-gone", {"PATH [S]", [](const Line& l) { l.game.untilGone(l.word(0), l.patience()); }}},
    {"click", {"PATH", [](const Line& l) { l.game.click(l.word(0)); }}},
    {"tap", {"X Y", [](const Line& l) { l.game.tap(l.point()); }}},
    {"press", {"X Y", [](const Line& l) { l.game.press(l.point()); }}},
    {"move", {"X Y", [](const Line& l) { l.game.move(l.point()); }}},
    {"release", {"", [](const Line& l) { l.game.release(); }}},
    {"drag", {"PATH PATH", [](const Line& l) { l.game.drag(l.word(0), l.word(1)); }}},
    {"back", {"", [](const Line& l) { l.game.back(); }}},
    {"background", {"", [](const Line& l) { l.game.background(); }}},
    {"foreground", {"", [](const Line& l) { l.game.foreground(); }}},
    {"tree", {"[PATH]", tree}},
    {"text", {"PATH", [](const Line& l) { l.print(l.word(0), l.game.text(l.word(0))); }}},
    {"saved", {"KEY", [](const Line& l) { l.print(l.word(0), l.game.saved(std::string(l.word(0)))); }}},
    {"mode", {"", [](const Line& l) { l.print("mode", nameOf(currentGame)); }}},
    {"play", {"MODE", play}},
    {"ads", {"fill|empty|close-early|fail-display", ads}},
    {"shot", {"FILE.png", [](const Line& l) { l.game.shot(l.word(0)); }}},
    {"measure", {"S", [](const Line& l) { l.out << describe(measure(l.game, l.number(0))) << '\n'; }}},
    {"monkey", {"S", [](const Line& l) { monkey(l.game, l.number(0)); }}},
    {"bot", {"LEVEL", [](const Line& l) { l.out << describe(bot(l.game, static_cast<int>(l.number(0)))) << '\n'; }}},
};

void runLine(Driver& game, std::string_view text, std::ostream& out) {
    // Blank lines and remarks end here, so there is a first word to look up below. A remark may be
    // indented.
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || text[start] == '#') return;
    const std::vector<std::string_view> words = splitList(text);
    const auto command = kCommands.find(words.front());
    if (command == kCommands.end()) throw std::runtime_error(fmt::format("there is no command {}", words.front()));

    const std::string_view usage = command->second.usage;
    // For "PATH [S]" there are at most two arguments, and one bracket lowers the least to one. The
    // command's own name is not counted among those given.
    const auto most = std::ssize(splitList(usage));
    const auto given = std::ssize(words) - 1;
    if (given > most || given < most - std::ranges::count(usage, '[')) {
        throw std::runtime_error(fmt::format("expected: {} {}", command->first, usage));
    }
    // The arguments start after the command's name, so `word(0)` is the first of them.
    command->second.run({game, out, {words.begin() + 1, words.end()}});
}

}  // namespace

void runScript(Driver& game, std::istream& script, std::ostream& out) {
    int number = 0;
    // Flushing after each line lets a reader follow the output while a later command is still
    // running.
    for (std::string text; std::getline(script, text); out.flush()) {
        ++number;
        try {
            runLine(game, text, out);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, text, error.what()));
        }
    }
}

}  // namespace ringlight::playtest
