/*
 * Turns marked-up UTF-8 into a flat list of letters that each carry their own style. The parser
 * holds the current weight, colour and link, and a tag changes them for the letters that follow.
 * Whatever is not a known tag is read one code point at a time.
 */
#include "engine/text/markup.h"

#include <bit>
#include <stdexcept>

#include "engine/templates/values.h"

namespace ringlight {
namespace {

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: C3 A9 starts with two, so it becomes 3 <<
    // 6 | 0x29, which is E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not taken, so the next letter starts there.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

class Parser {
public:
    StyledText parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // In "1 < 2 <b>" the first candidate is " 2 <b", which is no tag, so "<" becomes a
            // letter and the real tag is still found later.
            if (end != std::string_view::npos && applyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t code = takeCodePoint(text); code != U'\r') {
                result_.letters.push_back({code == U'\t' ? U' ' : code, bold_, colors_.back(), link_});
            }
        }
        return std::move(result_);
    }

private:
    static std::string_view valueOf(std::string_view tag) {
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }

    std::optional<Color> colorOf(std::string_view name) const {
        try {
            Color color;
            parseValue(name, color);
            return color;
        } catch (const std::runtime_error&) {
            return colors_.back();  // A slip in a text is no reason to stop the game.
        }
    }

    bool applyTag(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
        } else if (tag.starts_with("color=")) {
            // An unreadable colour pushes the current one again, so the matching end tag has its
            // own entry to remove.
            colors_.push_back(colorOf(valueOf(tag)));
        } else if (tag == "/color") {
            // The first entry stays, since parse calls back() for the letters and a surplus end
            // tag must not empty the stack.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag.starts_with("link=")) {
            link_ = result_.links.size();
            result_.links.emplace_back(valueOf(tag));
        } else if (tag == "/link") {
            link_.reset();
        } else {
            return false;
        }
        return true;
    }

    StyledText result_;
    bool bold_ = false;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::optional<std::size_t> link_;
};

}  // namespace

StyledText parseMarkup(std::string_view text) {
    return Parser().parse(text);
}

}  // namespace ringlight
