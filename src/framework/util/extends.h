// Small helpers used all over the game: numbers and times for display, random picks, JSON arrays.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/util/json_row.h"

namespace ringlight {

namespace Extends {

/// 9,999, then 12.34k, 1.5M, 25G, 1.3T.
std::string toKMB(std::int64_t num);

/// 01:30, 01:02:05 or, with days, 01:01:01:01.
std::string formatTime(double totalSeconds);

/// A uniformly drawn element of a list that is not empty.
template <class List>
auto random(const List& list) {
    return *std::next(std::begin(list), Random::integer(0, static_cast<int>(std::size(list)) - 1));
}

/// Reads an array of texts, or of records that have `void read(const JsonRow&)`. With `addTag` the text is the bare
/// array; without, an object that holds it as "arr". Throws std::runtime_error naming the row and field at fault.
template <class T>
std::vector<T> toJson(std::string_view text, bool addTag = true) {
    std::vector<T> records;
    JsonRow::forEach(text, !addTag, [&records](const JsonRow& row) {
        if constexpr (std::is_same_v<T, std::string>) {
            records.push_back(row.text());
        } else {
            records.emplace_back().read(row);
        }
    });
    return records;
}

}  // namespace Extends

namespace Vector3Extensions {

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[Random::integer(0, last)]);
    }
}

}  // namespace Vector3Extensions

namespace ApplicationUtil {

/// The folder of the bundles, inside the folder of the assets.
constexpr std::string_view platformName() {
    return "Android";
}

}  // namespace ApplicationUtil

/// The framework's log, which is silent.
namespace GLog {

inline void d(std::string_view) {}
inline void e(std::string_view) {}

}  // namespace GLog

}  // namespace ringlight
