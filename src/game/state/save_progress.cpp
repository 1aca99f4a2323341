#include "game/state/save_progress.h"

#include <algorithm>

#include "framework/data/data_saver.h"
#include "framework/data/save_text.h"
#include "game/state/currency.h"
#include "game/state/game_data.h"

namespace ringlight {
namespace {

// The keys of the values measured: the root "k", its user group 0 with the level 0 and the chapter 6, and its
// wallet 1.
constexpr char kRootKey = 'k';
constexpr std::string_view kLevelKey = "k.0.0";
constexpr std::string_view kChapterKey = "k.0.6";
constexpr std::string_view kWalletKey = "k.1";
constexpr int kFirstChapter = 1;
constexpr int kWalletEntries = static_cast<int>(Currency::Type::Ticket) + 1;

/// The root key, then "." and a number for each step down the tree.
bool isTreeKey(std::string_view key) {
    if (key.empty() || key.front() != kRootKey) return false;
    for (std::string_view rest = key.substr(1); !rest.empty();) {
        const std::size_t end = std::min(rest.find('.', 1), rest.size());
        const std::string_view id = rest.substr(1, end - 1);
        if (rest.front() != '.' || id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        rest.remove_prefix(end);
    }
    return true;
}

class Measure {
public:
    explicit Measure(const DataSaver::Mapping& mapping) : mapping_(mapping) {}

    /// As the tree reads a number: its default when the key is absent or empty, and damage when it does not parse.
    int number(std::string_view key, int fallback) {
        const auto entry = mapping_.find(key);
        int value = fallback;
        if (entry != mapping_.end() && !entry->second.empty() && !SaveText::read(entry->second, value)) damaged = true;
        return value;
    }

    /// As the wallet reads its entries: what does not parse, or is below 0, is damage and reads as 0.
    std::vector<std::int64_t> wallet() {
        std::vector<std::int64_t> amounts(kWalletEntries, 0);
        const auto entry = mapping_.find(kWalletKey);
        if (entry == mapping_.end() || entry->second.empty()) return amounts;
        const auto pieces = SaveText::split(entry->second, ',');
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            std::int64_t amount = 0;
            if (!SaveText::read(pieces[i], amount) || amount < 0) {
                damaged = true;
            } else if (i < amounts.size()) {
                amounts[i] = amount;
            }
        }
        return amounts;
    }

    bool damaged = false;

private:
    const DataSaver::Mapping& mapping_;
};

}  // namespace

CopyReading measureProgress(const PreferenceValues& values) {
    const auto save = values.find(GameData::kSaveName);
    if (save == values.end()) return {};
    const auto* text = std::get_if<std::string>(&save->second);
    if (!text) return {.damaged = true};
    if (text->empty()) return {};

    const DataSaver::Reading pairs = DataSaver::read(*text);
    Measure measure(pairs.mapping);
    // A level below 1 loads as 1.
    std::vector<std::int64_t> progress{std::max(measure.number(kLevelKey, 0), 1),
                                       measure.number(kChapterKey, kFirstChapter)};
    std::ranges::copy(measure.wallet(), std::back_inserter(progress));
    const bool misshapen = !pairs.damaged.empty() ||
                           !std::ranges::all_of(pairs.mapping, [](const auto& pair) { return isTreeKey(pair.first); });
    return {.progress = std::move(progress), .damaged = measure.damaged || misshapen};
}

}  // namespace ringlight
