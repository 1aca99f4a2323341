/*
 * Turns attribute texts into typed values and throws, quoting the text, when one does not fit.
 * Vectors and insets are read as a list of floats whose count is then checked, while booleans go
 * through a lookup by position. List items are views into the caller's text, which has to outlive
 * them.
 */
#include "engine/templates/values.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace ringlight {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

[[noreturn]] void reject(std::string_view text, std::string_view wanted) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, wanted));
}

template <class Number, class... Base>
bool readWhole(std::string_view text, Number& value, Base... base) {
    // The whole text must be used up, so "12px" fails, as do an empty text, a leading blank and a
    // number out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

std::vector<float> numbers(std::string_view text) {
    std::vector<float> result;
    parseValue(text, result);
    return result;
}

}  // namespace

void parseValue(std::string_view text, bool& value) {
    value = parseChoice(text, {"false", "true"}) == 1;
}
void parseValue(std::string_view text, std::string& value) {
    value = text;
}

void parseValue(std::string_view text, int& value) {
    if (!readWhole(text, value)) reject(text, "a whole number");
}

void parseValue(std::string_view text, float& value) {
    if (!readWhole(text, value)) reject(text, "a number");
}

void parseValue(std::string_view text, Vec2& value) {
    const auto n = numbers(text);
    if (n.empty() || n.size() > 2) reject(text, "one number or two");
    // With one number, front and back are the same item, so "3" gives 3 and 3.
    value = {n.front(), n.back()};
}

void parseValue(std::string_view text, Vec3& value) {
    const auto n = numbers(text);
    if (n.size() < 2 || n.size() > 3) reject(text, "two numbers or three");
    value = {n[0], n[1], n.size() == 3 ? n[2] : 0};
}

void parseValue(std::string_view text, Insets& value) {
    const auto n = numbers(text);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) reject(text, "one number, two or four");
    // The remainder repeats short lists: "8 4" takes items 0, 1, 0, 1 and gives 8, 4, 8, 4, while
    // a single number fills all four.
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void parseValue(std::string_view text, Color& value) {
    using namespace colors;
    static const std::map<std::string_view, Color> kNamed{{"white", kWhite}, {"black", kBlack},   {"ink", kInk},
                                                          {"pink", kPink},   {"violet", kViolet}, {"blue", kBlue},
                                                          {"gold", kGold},   {"green", kGreen},   {"cream", kCream}};
    if (const auto named = kNamed.find(text); named != kNamed.end()) {
        value = named->second;
        return;
    }
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool wellFormed = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    std::uint32_t bits = 0;
    // The form is checked first, since substr(1) would throw an exception of its own on an empty
    // text.
    if (!wellFormed || !readWhole(text.substr(1), bits, 16)) reject(text, "a colour");
    // "#FF000080" is read as 0xFF000080. The shift leaves FF0000, and the low byte 0x80 gives an
    // alpha of 128 / 255, about 0.5.
    value = hasAlpha ? Color::hex(bits >> 8).withAlpha(static_cast<float>(bits & 0xFF) / 255) : Color::hex(bits);
}

void parseValue(std::string_view text, const Sprite*& value) {
    value = text.empty() ? nullptr : Assets::findSprite(text);
    // Null is the answer for the empty text but an error for any other, so a misspelt name does
    // not pass for no sprite.
    if (!value && !text.empty()) reject(text, "a sprite");
}

std::vector<std::string_view> splitList(std::string_view text) {
    const std::string_view separators = text.find(',') == std::string_view::npos ? kBlanks : ",";
    std::vector<std::string_view> items;
    for (std::size_t from = text.find_first_not_of(kBlanks); from < text.size();) {
        const std::size_t to = std::min(text.find_first_of(separators, from), text.size());
        const std::string_view item = text.substr(from, to - from);
        // For an empty item npos + 1 wraps to 0, which keeps it empty. So "a,,b" gives three
        // items, but "a," gives one, as nothing follows its comma.
        items.push_back(item.substr(0, item.find_last_not_of(kBlanks) + 1));
        from = text.find_first_not_of(kBlanks, to + 1);
    }
    return items;
}

int parseChoice(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) reject(text, fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace ringlight
