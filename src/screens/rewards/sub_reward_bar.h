// Where the milestone tree's bar stands for a number of subscribers. Rows stand 290 apart, the first 290 up.
#pragma once

#include <span>

namespace ringlight {

constexpr float kSubRowSpacing = 290;

/// `counts` are the rows' subscriber counts, rising, the first above 0. The bar reaches 75 past a row that it has
/// reached, and keeps growing past the last one.
float subToProgress(std::span<const int> counts, float subscribers);

}  // namespace ringlight
