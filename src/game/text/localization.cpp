/*
 * Finds texts by key: a key's position in idString() is also the position of its text in the
 * current language's list. The language comes from the preferences, and Init reads its file only
 * when it differs from the one already loaded. LocalizationGetter remembers positions rather than
 * texts, so what it has looked up stays valid after a change of language.
 */
#include "game/text/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/bus.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/graphics/label.h"
#include "engine/storage/preferences.h"
#include "framework/core_events.h"

namespace ringlight {
namespace {

// Turns a written backslash and n into a real line break. The search resumes at the replaced spot,
// which cannot match again.
std::string withLineBreaks(std::string text) {
    constexpr std::string_view kEscape = "\\n";
    for (std::size_t at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at)) {
        text.replace(at, kEscape.size(), 1, '\n');
    }
    return text;
}

/// Searches for the key only if `index` is not known yet.
std::string lookUp(const std::string& key, std::optional<int>& index) {
    // `emplace` makes a value that Get overwrites with the position or NONE. A missing key is
    // therefore remembered too, and is searched for and logged just once.
    if (!index) return Localization::Get(key, index.emplace());
    return *index == Localization::NONE ? "" : Localization::Get(*index);
}

}  // namespace

const std::map<std::string, std::string, std::less<>> Localization::languageDict = {
    {"eng", "Localization_eng"},
    {"vie", "Localization_vie"},
};

std::string Localization::currentLanguage() {
    const std::string stored = Preferences::instance().getString(languagePreference, defaultLanguage);
    // A stored language that is not in the dictionary counts as the default.
    return languageDict.contains(stored) ? stored : std::string(defaultLanguage);
}

void Localization::setCurrentLanguage(std::string_view language) {
    if (language == currentLanguage()) return;
    // The preference must be stored before Init, which reads it back to choose the file. The event
    // goes out last, when the new texts are in place.
    Preferences::instance().setString(languagePreference, std::string(language));
    Init();
    // Every label shows the new language at once, not only the next time it is enabled.
    Label::retranslateWritten();
    raise(CoreEvents::EventLanguageChange{});
}

void Localization::Init() {
    const std::string language = currentLanguage();
    if (language == mLanguageTemp) return;
    const std::string& file = languageDict.at(language);
    mTexts = GetJsonList(loadFileDelegate ? loadFileDelegate(file)
                                          : Assets::read(fmt::format("{}/{}.json", mFolder, file)).value_or("[]"));
    // Set only after parsing has succeeded, so that a file that throws is tried again on the next
    // call.
    mLanguageTemp = language;
}

const std::vector<std::string>& Localization::GetTexts() {
    // A missing bundle file reads as "[]", so an empty list means that nothing was loaded yet;
    // clearing the remembered language makes Init read again.
    if (mTexts.empty()) {
        // Whatever asked before there was a file to read must not leave the game without texts.
        mLanguageTemp.clear();
        Init();
    }
    return mTexts;
}

std::vector<std::string> Localization::GetJsonList(std::string_view json) {
    try {
        return nlohmann::json::parse(json).get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("a language file must be an array of strings: {}", error.what()));
    }
}

std::string Localization::Get(int id) {
    const std::vector<std::string>& texts = GetTexts();
    if (id >= 0 && id < std::ssize(texts)) return texts[id];
    logLine("Not found id {}", id);
    return {};
}

std::string Localization::Get(std::string_view key) {
    int index = NONE;
    return Get(key, index);
}

std::string Localization::Get(std::string_view key, int& index) {
    const std::vector<std::string>& keys = idString();
    const auto found = std::ranges::find(keys, key);
    // `index` is set in both cases, so the caller can store a miss as well.
    index = found == keys.end() ? NONE : static_cast<int>(found - keys.begin());
    if (index != NONE) return Get(index);
    logLine("Not found idString {}", key);
    return {};
}

std::string LocalizationGetter::Get() {
    const std::string text = lookUp(key_, index_);
    return text.empty() ? defaultText_ : withLineBreaks(text);
}

std::string LocalizationGetter::GetCached(const std::string& key) {
    static std::map<std::string, std::optional<int>> indices;
    const std::string text = lookUp(key, indices[key]);
    // A key without a text is shown as the key itself, whereas LocalizationGetter::Get falls back
    // to its default text.
    return text.empty() ? key : text;
}

const bool Localization::restarts_ = RunState::keep(loadFileDelegate, mTexts, mLanguageTemp);

}  // namespace ringlight
