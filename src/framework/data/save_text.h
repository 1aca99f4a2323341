// The text of each kind of value in the save. None holds a semicolon, which is why the save needs no escaping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace ringlight::SaveText {

std::string write(int value);
std::string write(std::int64_t value);
std::string write(float value);
std::string write(bool value);
/// Base64.
std::string write(const std::string& value);
/// Base64 of "2027-01-05 10:15": the seconds are dropped.
std::string write(WallClock::TimePoint value);

// Each of these returns false, and leaves the value alone, when the text does not parse.
bool read(std::string_view text, int& value);
bool read(std::string_view text, std::int64_t& value);
bool read(std::string_view text, float& value);
bool read(std::string_view text, bool& value);
bool read(std::string_view text, std::string& value);
bool read(std::string_view text, WallClock::TimePoint& value);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace ringlight::SaveText
