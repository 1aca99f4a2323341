// Reads JSON arrays into plain records without showing the JSON library to every file that has a record.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ringlight {

/// One element of an array. It reads int, float, bool, std::string, and vectors of int, float and std::string; a value
/// of another kind throws std::runtime_error naming the row (counted from 1) and the field.
class JsonRow {
public:
    /// Visits the elements of the array that `text` is, or, when it is `wrapped`, that its field "arr" holds.
    static void forEach(std::string_view text, bool wrapped, const std::function<void(const JsonRow&)>& visit);

    /// Reads a field, which keeps its value when the row lacks it. Calls chain: `row("Id", Id)("Name", Name)`.
    template <class T>
    const JsonRow& operator()(const char* name, T& field) const;

    /// For an array of plain texts.
    std::string text() const;

private:
    JsonRow(const nlohmann::json& value, std::size_t number) : value_(value), number_(number) {}

    const nlohmann::json& value_;
    std::size_t number_;
};

}  // namespace ringlight
