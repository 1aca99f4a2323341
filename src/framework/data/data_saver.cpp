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

void DataSaver::load() {
    mapping.clear();
    const std::string text = Preferences::instance().getString(name);
    const std::vector<std::string_view> pieces = SaveText::split(text, kSeparator);
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const bool repeated = !mapping.insert_or_assign(std::string(pieces[i]), pieces[i + 1]).second;
        if (repeated) reportDamage(pieces[i]);
    }
    if (pieces.size() % 2 == 1 && !pieces.back().empty()) reportDamage(pieces.back());
}

void DataSaver::commit() const {
    std::string text;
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
