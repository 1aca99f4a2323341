/*
 * Converts single values to text for the save and back. Strings and dates go through Base64, whose
 * alphabet has no semicolon, so they can't break up the "key;value;" format. Each `read` returns
 * false for text it can't use and then leaves the caller's value as it was, so a default set
 * beforehand survives.
 */
#include "framework/data/save_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/base64.h"

namespace ringlight::SaveText {
namespace {

namespace chrono = std::chrono;

template <class Number>
bool readNumber(std::string_view text, Number& value) {
    Number parsed{};
    const char* const end = text.data() + text.size();
    // from_chars stops at `end`: the text needs no terminator.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // The number must fill the whole text: "12x" stops early, and an empty text is an error. "inf"
    // and "nan" do parse as floats, so they are refused here.
    if (error != std::errc() || stop != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string formatDate(WallClock::TimePoint time) {
    // Rounding down, not towards zero, puts a time before 1970 on its own day and keeps the clock
    // part from being negative.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss clock{time - midnight};
    // Seconds are dropped: 07:09:42 is written as 07:09.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       clock.hours().count(), clock.minutes().count());
}

}  // namespace

std::string write(int value) {
    return std::to_string(value);
}

std::string write(std::int64_t value) {
    return std::to_string(value);
}

std::string write(float value) {
    // This gives the shortest text that reads back as the same float, so 0.1 becomes "0.1".
    return fmt::to_string(value);
}

std::string write(bool value) {
    return value ? "1" : "0";
}

std::string write(const std::string& value) {
    return toBase64(value);
}

std::string write(WallClock::TimePoint value) {
    return toBase64(formatDate(value));
}

bool read(std::string_view text, int& value) {
    return readNumber(text, value);
}

bool read(std::string_view text, std::int64_t& value) {
    return readNumber(text, value);
}

bool read(std::string_view text, float& value) {
    return readNumber(text, value);
}

bool read(std::string_view text, bool& value) {
    int number = 0;
    if (!readNumber(text, number)) return false;
    // "2" reads as true as well, and "-1" as false.
    value = number > 0;
    return true;
}

bool read(std::string_view text, std::string& value) {
    const std::optional<std::string> decoded = fromBase64(text);
    if (decoded) value = *decoded;
    return decoded.has_value();
}

bool read(std::string_view text, WallClock::TimePoint& value) {
    std::string date;
    if (!read(text, date)) return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d %2d:%2d", &year, &month, &day, &hour, &minute) != 5) return false;
    const chrono::year_month_day calendarDay = chrono::year(year) / month / day;
    // 30 February scans as valid numbers but is no calendar day.
    if (!calendarDay.ok()) return false;
    // An hour of 25 rolls over to 01 on the next day, which the comparison below catches.
    const WallClock::TimePoint time = chrono::local_days(calendarDay) + chrono::hours(hour) + chrono::minutes(minute);
    // Only a well-formed time of day comes back as the same text.
    if (formatDate(time) != date) return false;
    value = time;
    return true;
}

// The pieces are views into the caller's text, which has to outlive them. There is one piece more
// than there are separators: "a;b;" gives "a", "b" and an empty one, and an empty text gives a
// single empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace ringlight::SaveText
