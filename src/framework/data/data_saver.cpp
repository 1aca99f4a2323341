/*
 * Turns one flat preference string into a map and back. `load` replaces the whole map, so changes
 * that were not committed are lost, while `set` and `remove` touch only the map until `commit`
 * writes all of it. Damage found by `read` is reported, and the usable pairs are kept.
 */
#include "framework/data/data_saver.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "framework/data/save_text.h"

namespace ringlight {
namespace {

constexpr char kSeparator = ';';

}  // namespace

DataSaver::DataSaver(std::string name) : name(std::move(name)) {
    load();
}

DataSaver::Reading DataSaver::read(std::string_view text) {
    Reading reading;
    const std::vector<std::string_view> pieces = SaveText::split(text, kSeparator);
    // A committed text ends in a separator, so its last piece is empty: "a;1;b;2;" gives five
    // pieces and two pairs.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        // In "a;1;a;2;" the later value, 2, is kept and `a` is listed as damaged.
        const bool repeated = !reading.mapping.insert_or_assign(std::string(pieces[i]), pieces[i + 1]).second;
        if (repeated) reading.damaged.emplace_back(pieces[i]);
    }
    if (pieces.size() % 2 == 1 && !pieces.back().empty()) reading.damaged.emplace_back(pieces.back());
    return reading;
}

void DataSaver::load() {
    Reading reading = read(Preferences::instance().getString(name));
    mapping = std::move(reading.mapping);
    for (const std::string& key : reading.damaged) reportDamage(key);
}

void DataSaver::commit() const {
    std::string text;
    // Nothing is escaped, so neither a key nor a value may contain the separator.
    for (const auto& [key, value] : mapping) {
        text += key;
        text += kSeparator;
        text += value;
        text += kSeparator;
    }
    Preferences::instance().setString(name, std::move(text));
}

std::string DataSaver::get(std::string_view key) const {
    const auto entry = mapping.find(key);
    return entry == mapping.end() ? std::string() : entry->second;
}

void DataSaver::reportDamage(std::string_view key) const {
    Preferences::instance().reportDamage(fmt::format("{}/{}", name, key));
}

std::string DataSaver::get(std::string_view key, std::string_view defaultValue) {
    return Preferences::instance().getString(key, defaultValue);
}

}  // namespace ringlight
