/*
 * Translates English texts by looking up their pattern, which is the text with each run of digits
 * replaced by one sign. The constructor fills a map of patterns for one language, first from the
 * game's texts paired by id and then from an optional caption file. A lookup takes the numbers out
 * of the text, finds the pattern and puts the numbers into the translation. The translate method
 * keeps one such map for the current language, while inEveryLanguage builds one for each language
 * it asks.
 */
#include "game/text/written_texts.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "game/text/localization.h"

namespace ringlight {
namespace {

constexpr char kNumber = '#';

/// From the text bundle once it is in, and before that from the built-in copy.
std::string readTextFile(const std::string& name) {
    // The delegate gets the bare name, the built-in copy the name with its extension. An empty
    // answer from the delegate counts as not there yet, and a file found in neither place reads as
    // empty.
    if (Localization::loadFileDelegate) {
        if (std::string text = Localization::loadFileDelegate(name); !text.empty()) return text;
    }
    return Assets::read(name + ".json").value_or("");
}

// The cast matters because bytes of UTF-8 text can be negative as char, which std::isdigit does
// not accept.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// The text with each run of digits made one `kNumber`, and the runs in order.
std::string withoutNumbers(std::string_view text, std::vector<std::string_view>* numbers = nullptr) {
    // "Day 12 of 30" becomes "Day # of #" with the numbers 12 and 30. The numbers are views into
    // the text, so it must outlive them.
    std::string pattern;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at])) {
            pattern += text[at++];
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        pattern += kNumber;
        if (numbers) numbers->push_back(text.substr(start, at - start));
    }
    return pattern;
}

/// Puts the numbers back in a pattern's places; a pattern that has more places than numbers keeps its own.
std::string withNumbers(std::string_view pattern, const std::vector<std::string_view>& numbers) {
    // Numbers go in from left to right, in their English order; those left over when the pattern
    // has fewer places are dropped.
    std::string text;
    std::size_t next = 0;
    for (const char c : pattern) {
        if (c == kNumber && next < numbers.size()) {
            text += numbers[next++];
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

WrittenTexts::WrittenTexts(std::string_view language) : language_(language) {
    // The default language needs no map, since find gives its texts back as written.
    if (language == Localization::defaultLanguage) {
        loaded_ = true;
        return;
    }
    const auto fileOf = [](std::string_view language) {
        const auto found = Localization::languageDict.find(language);
        return found == Localization::languageDict.end() ? std::string() : readTextFile(found->second);
    };
    const std::string translated = fileOf(language);
    // Leaving loaded_ false here makes translate try again on its next call.
    if (translated.empty()) return;
    loaded_ = true;
    const std::vector<std::string> english = Localization::GetJsonList(fileOf(Localization::defaultLanguage));
    const std::vector<std::string> theirs = Localization::GetJsonList(translated);
    // Entries pair up by id as far as the shorter list goes. When two English texts share a
    // pattern, as "Level 1" and "Level 2" do, try_emplace keeps the translation of the lower id.
    for (std::size_t id = 0; id < std::min(english.size(), theirs.size()); ++id) {
        translations_.try_emplace(withoutNumbers(english[id]), withoutNumbers(theirs[id]));
    }
    // The game's texts come first: a caption file only adds what they lack.
    const std::string captions = readTextFile(fmt::format("Captions_{}", language));
    if (captions.empty()) return;
    try {
        const auto table = nlohmann::json::parse(captions).get<std::map<std::string, std::string>>();
        for (const auto& [source, caption] : table)
            translations_.try_emplace(withoutNumbers(source), withoutNumbers(caption));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Captions_{} must map English to its texts: {}", language, error.what()));
    }
}

std::optional<std::string> WrittenTexts::find(std::string_view english) const {
    if (language_ == Localization::defaultLanguage || !hasWords(english)) return std::string(english);
    std::vector<std::string_view> numbers;
    const auto found = translations_.find(withoutNumbers(english, &numbers));
    if (found == translations_.end()) return std::nullopt;
    return withNumbers(found->second, numbers);
}

std::string WrittenTexts::translate(std::string_view english) {
    static std::unique_ptr<WrittenTexts> current;
    const std::string language = Localization::currentLanguage();
    // A map whose file could not be read is rebuilt on each call until the file is there; a loaded
    // one lasts until the language changes.
    if (!current || current->language_ != language || !current->loaded_)
        current = std::make_unique<WrittenTexts>(language);
    return current->find(english).value_or(std::string(english));
}

std::string WrittenTexts::inEveryLanguage(std::string_view english) {
    std::string lines(english);
    if (!hasWords(english)) return lines;
    // Each pass reads the language's files anew, so this costs far more than translate.
    for (const auto& [language, file] : Localization::languageDict) {
        if (language == Localization::defaultLanguage) continue;
        if (const auto translated = WrittenTexts(language).find(english)) lines += '\n' + *translated;
    }
    return lines;
}

bool WrittenTexts::hasWords(std::string_view text) {
    // Bytes above ASCII count as letters, so a single accented letter, two bytes in UTF-8, already
    // makes a word. "x2" and "5%" have none.
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); };
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isLetter(text[at - 1]) && isLetter(text[at])) return true;
    }
    return false;
}

}  // namespace ringlight
