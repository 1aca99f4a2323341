// The player's folder damaged in every way we can think of: the save, the rest of the preferences and the remote
// configuration, cut off, bit-flipped, of the wrong types, with huge numbers, repeated keys and broken UTF-8. The game
// must start and reach its first mode each time, in a run of its own that may neither crash nor hang, never overwrite a
// file that it could not read, and go on with the progress of an undamaged last good copy wherever there is one.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/storage/files.h"
#include "engine/storage/preference_text.h"
#include "engine/storage/preferences.h"
#include "framework/data/save_text.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/hub_fixture.h"
#include "playtest/monkey.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// `RINGLIGHT_MUTATIONS` and `RINGLIGHT_MUTATION_SEED` set the cases of each test for a longer run by hand.
int caseCount() {
    const char* asked = std::getenv("RINGLIGHT_MUTATIONS");
    return asked ? std::atoi(asked) : 100;
}

std::uint64_t mutationSeed() {
    const char* asked = std::getenv("RINGLIGHT_MUTATION_SEED");
    return asked ? std::strtoull(asked, nullptr, 10) : 1;
}

/// A run that takes longer than this has hung.
constexpr unsigned kRunLimitSeconds = 60;
constexpr float kPlaySeconds = 3;

/// Values that a reader of numbers, lists and names might trip on.
const std::vector<std::string> kNastyValues{"",
                                            "-1",
                                            "-2147483649",
                                            "2147483648",
                                            "-9223372036854775808",
                                            "99999999999999999999999",
                                            "1e309",
                                            "-1e309",
                                            "nan",
                                            "inf",
                                            "0x1f",
                                            " 7",
                                            "3.5",
                                            "1,2,,,",
                                            ",,,,",
                                            "-1,-1,-1,-1,-1",
                                            "99999999999,99999999999,99999999999",
                                            "\xff\xfe\x80",
                                            std::string(5000, '9')};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance_(seed) {}

    int below(std::size_t bound) { return static_cast<int>(chance_() % std::max<std::size_t>(bound, 1)); }
    const std::string& nasty() { return kNastyValues[below(kNastyValues.size())]; }

    /// Damage that knows nothing of the format.
    std::string bytes(std::string text) {
        switch (below(4)) {
            case 0: text.resize(below(text.size())); break;
            case 1:
                for (int flips = 1 + below(8); flips > 0 && !text.empty(); --flips) {
                    text[below(text.size())] ^= static_cast<char>(1 << below(8));
                }
                break;
            case 2: text.insert(below(text.size()), "\xc3\x28\xff"); break;
            default: text.erase(below(text.size()), 1 + below(40)); break;
        }
        return text;
    }

    /// Damage within the "key;value;" list of the save.
    std::string save(const std::string& text) {
        std::vector<std::string> pieces;
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = std::min(text.find(';', start), text.size());
            pieces.push_back(text.substr(start, end - start));
        }
        for (int changes = 1 + below(5); changes > 0 && pieces.size() >= 2; --changes) {
            const int pair = below(pieces.size() / 2) * 2;
            switch (below(4)) {
                case 0: pieces[pair + 1] = nasty(); break;
                // The same key again, with another value.
                case 1: pieces.insert(pieces.end(), {pieces[pair], nasty()}); break;
                case 2: pieces.erase(pieces.begin() + pair + below(2)); break;
                default: pieces[pair] = nasty(); break;
            }
        }
        std::string joined;
        for (const std::string& piece : pieces) joined += piece + ';';
        return below(4) == 0 ? bytes(joined) : joined;
    }

    /// Damage to a flat JSON object: wrong types, huge numbers, repeated keys, or the bytes themselves.
    std::string object(json values) {
        static const json kWrongValues[]{
            json::array({1, 2}),     json::object({{"a", 1}}),   true, nullptr, 1e308,  -1e308,
            18446744073709551615ull, -9223372036854775807ll - 1, 2.5,  -7,      "text", ""};
        if (values.empty() || below(5) == 0) return bytes(values.dump(2));
        auto entry = values.begin();
        std::advance(entry, below(values.size()));
        const std::string key = entry.key();
        std::string text;
        switch (below(3)) {
            case 0:
                *entry = kWrongValues[below(std::size(kWrongValues))];
                text = values.dump(2);
                break;
            case 1:
                // nlohmann keeps the last of two equal keys; the first is the damaged one.
                text = values.dump(2);
                text.insert(1,
                            fmt::format("\n  \"{}\": {},", key, kWrongValues[below(std::size(kWrongValues))].dump()));
                break;
            default:
                text = values.dump(2);
                text.insert(text.find('"' + key + '"') + 1, "\xe2\x82");
                break;
        }
        return text;
    }

private:
    std::mt19937_64 chance_;
};

/// What the player has reached, as her save string holds it.
struct Progress {
    std::string level;
    std::string wallet;

    explicit Progress(std::string_view save) {
        const auto pieces = SaveText::split(save, ';');
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
            if (pieces[i] == "k.0.0") level = pieces[i + 1];
            if (pieces[i] == "k.1") wallet = pieces[i + 1];
        }
    }
    bool operator==(const Progress&) const = default;
};

/// The folder as the game left it after some play.
struct Played {
    json preferences;
    std::string lastGood;
};

/// A case: the text of each file, empty where there is none.
struct Folder {
    std::string preferences;
    std::string remoteConfig;
    std::string lastGood;
};

class MutatedFiles : public HubPlay {
protected:
    fs::path file(std::string_view name) const { return options.app.dataFolder / name; }

    /// A player some way in, who has played a while: her preferences as the game wrote them.
    Played played() {
        inEarlierRun([&] {
            launch();
            user().chapter.setValue(2);
            player(9, 25'000, 40, 1'500);
            openHub();
            playtest::monkey(game(), 20);
        });
        return {json::parse(readFile(file("preferences.json")).value()),
                readFile(file("preferences.last-good.json")).value()};
    }

    void startAfresh(const Folder& folder) const {
        for (const auto& entry : fs::directory_iterator(options.app.dataFolder)) fs::remove_all(entry.path());
        for (const auto& [name, text] : {std::pair{"preferences.json", folder.preferences},
                                         {"remote_config.json", folder.remoteConfig},
                                         {"preferences.last-good.json", folder.lastGood}}) {
            if (!text.empty()) std::ofstream(file(name), std::ios::binary) << text;
        }
    }

    /// Starts the game on the folder as it is, in a process of its own, and plays a little into its first mode.
    /// Empty when all went well, else what went wrong.
    std::string outcome(const Folder& folder) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            alarm(kRunLimitSeconds);
            // 3: no mode was reached; 4: the wallet holds a negative amount; 5: the last good progress was lost.
            int result = 3;
            try {
                launch();
                finishSplash();
                if (game().waitFor([] { return currentGame != Game::None; })) {
                    const bool kept =
                        folder.lastGood.empty() || Progress(Preferences::instance().getString("g")) ==
                                                       Progress(json::parse(folder.lastGood)["g"].get<std::string>());
                    playtest::monkey(game(), kPlaySeconds);
                    result = kept ? 0 : 5;
                    for (const auto type : {Sub, Money, Diamond, Exp, Ticket}) {
                        if (wallet().get(type) < 0) result = 4;
                    }
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
            std::exit(result);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) return fmt::format("killed by signal {}", WTERMSIG(status));
        if (WEXITSTATUS(status) == 3) return "did not reach a mode";
        if (WEXITSTATUS(status) == 4) return "left a negative amount in the wallet";
        if (WEXITSTATUS(status) == 5) return "lost the progress of the last good copy";
        if (WEXITSTATUS(status) != 0) return fmt::format("exited with {}", WEXITSTATUS(status));

        const auto written = readFile(file("preferences.json"));
        if (!written || !json::parse(*written, nullptr, false).is_object()) return "left no readable save behind";
        const bool readable = json::parse(folder.preferences, nullptr, false).is_object();
        if (!folder.preferences.empty() && !readable &&
            readFile(file("preferences.unreadable-1.json")) != folder.preferences) {
            return "did not set the unreadable file aside untouched";
        }
        return {};
    }

    void expectEveryCaseStarts(const std::function<Folder(Mutator&)>& mutate) {
        Mutator mutator(mutationSeed());
        for (int number = 1; number <= caseCount(); ++number) {
            const Folder folder = mutate(mutator);
            startAfresh(folder);
            const std::string fault = outcome(folder);
            EXPECT_EQ(fault, "") << "case " << number << "\npreferences.json:\n"
                                 << folder.preferences.substr(0, 2000) << "\nremote_config.json:\n"
                                 << folder.remoteConfig << "\nwith a last good copy: " << !folder.lastGood.empty();
        }
    }
};

TEST_F(MutatedFiles, ADamagedSaveStringStillStartsTheGame) {
    const json played = this->played().preferences;
    expectEveryCaseStarts([&](Mutator& mutator) {
        json damaged = played;
        // Unchecked, as older versions wrote it, so that the damage reaches the readers of the save string.
        damaged.erase(kPreferenceCheckKey);
        std::string text = damaged.dump(2);
        const std::string g = damaged["g"].get<std::string>();
        // Spliced in by hand, so that bytes that are not UTF-8 reach the file as they are.
        std::string mutated = mutator.save(g);
        std::string escaped;
        for (const char c : mutated) {
            if (c == '"' || c == '\\') escaped += '\\';
            if (static_cast<unsigned char>(c) >= 0x20) escaped += c;
        }
        text.replace(text.find(g), g.size(), escaped);
        return Folder{.preferences = text};
    });
}

TEST_F(MutatedFiles, DamagedPreferencesStillStartTheGameAndALastGoodCopyKeepsTheProgress) {
    const Played played = this->played();
    json unchecked = played.preferences;
    unchecked.erase(kPreferenceCheckKey);
    expectEveryCaseStarts([&](Mutator& mutator) {
        // Half the cases as older versions wrote the file, alone and unchecked, so that its readers meet the damage.
        if (mutator.below(2) == 0) return Folder{.preferences = mutator.object(unchecked)};
        return Folder{.preferences = mutator.object(played.preferences), .lastGood = played.lastGood};
    });
}

TEST_F(MutatedFiles, ADamagedRemoteConfigurationStillStartsTheGame) {
    const json config{{"cf_level_show_rate", 0},
                      {"cf_inter_time_delay_inter", 10},
                      {"cf_time_reset_collapbanner", 12},
                      {"cf_active_inter_ad", true},
                      {"cf_enable_aoa_active", true},
                      {"cf_inter_time_auto_ingame", 29},
                      {"cf_capping_free_user_time_inter_by_inter", 10},
                      {"cf_count_view_get_ads_1", 2},
                      {"cf_second_view_reward_add", 10},
                      {"cf_tile_win_rate_e", 0.6},
                      {"cf_max_count_check_wait", 1},
                      {"cf_time_add_wait_check", 10}};
    expectEveryCaseStarts([&](Mutator& mutator) {
        json damaged = config;
        // Several values at once, so that a bad pair can meet.
        for (int changes = mutator.below(4); changes > 0; --changes) {
            auto entry = damaged.begin();
            std::advance(entry, mutator.below(damaged.size()));
            *entry = json::parse(mutator.nasty(), nullptr, false, true);
            if (entry->is_discarded()) *entry = -1e12;
        }
        return Folder{.remoteConfig = mutator.object(damaged)};
    });
}

}  // namespace
}  // namespace ringlight
