// Puts the texts that templates write, in English, into the player's language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringlight {

/// A template's text is its English source. It reads as the game text of the same English words, or else as its
/// entry in the language's file of captions ("Captions_" and the language: a JSON object from English to the
/// translation). A run of digits in either stands for any number, so that "Day 7" is found as "Day 1" is.
class WrittenTexts {
public:
    /// The texts of one language, read through the game's file loader.
    explicit WrittenTexts(std::string_view language);

    /// None when the text has words and no translation. The default language gives every text as it is written.
    std::optional<std::string> find(std::string_view english) const;
    /// What a label shows for a text written in English, in the current language.
    static std::string translate(std::string_view english);
    /// The text in every language that has it, a line each, English first: for what is shown before the player's
    /// language is known.
    static std::string inEveryLanguage(std::string_view english);
    /// Whether a text needs a translation: one without two letters in a row (a number, a sign) is the same in all.
    static bool hasWords(std::string_view text);

private:
    std::string language_;
    /// False while the language's file could not be read yet, as before the bundles are loaded.
    bool loaded_ = false;
    /// By English text with its numbers left out, the translation with its numbers left out.
    std::map<std::string, std::string, std::less<>> translations_;
};

}  // namespace ringlight
