/*
 * Parses a JSON text and hands each array element to a visitor as a JsonRow. Each field is checked
 * against the Kind of its C++ type before conversion, since the library would turn 1.5 into the
 * int 1 without a word. A failed parse or check throws std::runtime_error.
 */
#include "framework/util/json_row.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace ringlight {
namespace {

using nlohmann::json;

template <class T>
struct Kind;

template <>
struct Kind<int> {
    static std::string name() { return "a 32-bit whole number"; }
    static bool fits(const json& value) {
        // Tested first, because a huge unsigned value read as int64_t would wrap:
        // 18446744073709551615 would pass as -1.
        if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
        return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    }
};

template <>
struct Kind<float> {
    static std::string name() { return "a number"; }
    static bool fits(const json& value) { return value.is_number(); }
};

template <>
struct Kind<bool> {
    static std::string name() { return "true or false"; }
    static bool fits(const json& value) { return value.is_boolean(); }
};

template <>
struct Kind<std::string> {
    static std::string name() { return "a text"; }
    static bool fits(const json& value) { return value.is_string(); }
};

template <class T>
struct Kind<std::vector<T>> {
    static std::string name() { return "a list, each entry " + Kind<T>::name(); }
    static bool fits(const json& value) {
        // An empty list fits; one wrong entry rejects the whole list.
        return value.is_array() && std::all_of(value.begin(), value.end(), Kind<T>::fits);
    }
};

json parse(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the bracketed code that the library puts before the first space; with no space,
        // npos + 1 is 0 and the message stays whole.
        const std::string_view withoutErrorCode = message.substr(message.find(' ') + 1);
        throw std::runtime_error(std::string(withoutErrorCode));
    }
}

}  // namespace

void JsonRow::forEach(std::string_view text, bool wrapped, const std::function<void(const JsonRow&)>& visit) {
    json rows = parse(text);
    // An object without "arr" counts as an empty list, while a text that is no object becomes null
    // and fails the check below.
    if (wrapped) rows = rows.is_object() ? rows.value("arr", json::array()) : json();
    if (!rows.is_array()) throw std::runtime_error("expected a list of rows");
    // Each JsonRow refers into the local rows, so a visitor must not keep one after forEach
    // returns.
    for (std::size_t i = 0; i < rows.size(); ++i) visit(JsonRow(rows[i], i + 1));
}

template <class T>
const JsonRow& JsonRow::operator()(const char* name, T& field) const {
    if (!value_.is_object()) throw std::runtime_error(fmt::format("row {}: expected an object", number_));
    const auto entry = value_.find(name);
    // An explicit null is treated like a missing field.
    if (entry == value_.end() || entry->is_null()) return *this;
    if (!Kind<T>::fits(*entry)) {
        throw std::runtime_error(fmt::format("row {}, field \"{}\": expected {}", number_, name, Kind<T>::name()));
    }
    field = entry->template get<T>();
    return *this;
}

// The template's body is in this file, so these are the types that other files can link against; a
// new one needs a line here and a Kind.
template const JsonRow& JsonRow::operator()(const char*, int&) const;
template const JsonRow& JsonRow::operator()(const char*, float&) const;
template const JsonRow& JsonRow::operator()(const char*, bool&) const;
template const JsonRow& JsonRow::operator()(const char*, std::string&) const;
template const JsonRow& JsonRow::operator()(const char*, std::vector<int>&) const;
template const JsonRow& JsonRow::operator()(const char*, std::vector<float>&) const;
template const JsonRow& JsonRow::operator()(const char*, std::vector<std::string>&) const;

std::string JsonRow::text() const {
    if (!value_.is_string()) throw std::runtime_error(fmt::format("row {}: expected a text", number_));
    return value_.get<std::string>();
}

}  // namespace ringlight
