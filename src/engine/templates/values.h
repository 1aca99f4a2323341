// Reading the texts of a template's attributes. Each function throws std::runtime_error on a text it cannot read.
// A type of your own becomes a field by having a `parseValue` beside it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace ringlight {

struct Sprite;

void parseValue(std::string_view text, bool& value);
void parseValue(std::string_view text, int& value);
void parseValue(std::string_view text, float& value);
void parseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void parseValue(std::string_view text, Vec2& value);
void parseValue(std::string_view text, Vec3& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
void parseValue(std::string_view text, Insets& value);
void parseValue(std::string_view text, Color& value);
/// A sprite's name; the empty text is no sprite.
void parseValue(std::string_view text, const Sprite*& value);

/// Splits at commas if there are any, else at white space.
std::vector<std::string_view> splitList(std::string_view text);

template <class T>
void parseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : splitList(text)) parseValue(item, values.emplace_back());
}

/// The place of `text` among `names`.
int parseChoice(std::string_view text, std::initializer_list<std::string_view> names);

/// For an enumeration whose values count up from 0: `parseEnum(text, side, {"left", "right"})`.
template <class Enum>
void parseEnum(std::string_view text, Enum& value, std::initializer_list<std::string_view> names) {
    value = static_cast<Enum>(parseChoice(text, names));
}

}  // namespace ringlight
