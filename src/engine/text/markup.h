// Reads UTF-8 text with the tags <color=…>, <b> and <link=…>. Anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace ringlight {

struct Letter {
    char32_t code = 0;
    bool bold = false;
    /// None for the label's own colour.
    std::optional<Color> color;
    /// An index into the text's links.
    std::optional<std::size_t> link;
};

struct StyledText {
    std::vector<Letter> letters;
    std::vector<std::string> links;
};

/// Bytes that are not UTF-8 become question marks.
StyledText parseMarkup(std::string_view text);

}  // namespace ringlight
