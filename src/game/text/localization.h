// The game's texts in the player's language, found by id or by key.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/text_ids.h"

namespace ringlight {

/// A language file is a JSON array whose entry n is the text of id n. It is read on first use.
class Localization : public TextIds {
public:
    /// Gives the text of the file of that name.
    using LoadFileDelegate = std::function<std::string(const std::string& file)>;

    static constexpr std::string_view defaultLanguage = "eng";
    /// The preference that holds the player's language, outside her save.
    static constexpr std::string_view languagePreference = "currentLanguage";
    /// The file of each language.
    static const std::map<std::string, std::string, std::less<>> languageDict;
    /// When unset, files come from `mFolder` of the built-in resources.
    static inline LoadFileDelegate loadFileDelegate;

    /// A stored language that has no file reads as the default one.
    static std::string currentLanguage();
    static void setCurrentLanguage(std::string_view language);

    /// Loads the current language unless it is loaded already.
    static void Init();
    static const std::vector<std::string>& GetTexts();
    /// Throws std::runtime_error unless `json` is an array of strings.
    static std::vector<std::string> GetJsonList(std::string_view json);

    /// An unknown id or key is logged and gives the empty text.
    static std::string Get(int id);
    static std::string Get(std::string_view key);
    /// Also gives the key's id, or NONE.
    static std::string Get(std::string_view key, int& index);

private:
    static constexpr std::string_view mFolder = "Data";
    static inline std::vector<std::string> mTexts;
    static inline std::string mLanguageTemp;
    /// Another run in the same process starts with the statics as the first run did.
    static const bool restarts_;
};

/// A text that is looked up by key only once, with something to show in its place when it is missing.
class LocalizationGetter {
public:
    LocalizationGetter(std::string key, std::string defaultText)
        : key_(std::move(key)), defaultText_(std::move(defaultText)) {}

    /// A backslash and an n in the text become a line break.
    std::string Get();
    /// The key itself stands in for a missing text.
    static std::string GetCached(const std::string& key);

private:
    std::string key_;
    std::string defaultText_;
    std::optional<int> index_;
};

}  // namespace ringlight
