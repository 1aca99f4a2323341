// The steps of reading a figure file, and what they share. Each throws std::runtime_error on a fault.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/figure/figure_data.h"
#include "engine/templates/values.h"

namespace pugi {
class xml_node;
}

namespace ringlight::figure_reader {

// The steps run in this order: readSkins looks up slots by name and adds pictures to the rig that
// readRig made.
void readRig(pugi::xml_node root, FigureData& data);
void readSkins(pugi::xml_node root, FigureData& data);
void readAnimations(pugi::xml_node root, FigureData& data);

using Names = std::initializer_list<std::string_view>;

// Being noreturn, it may end a function that otherwise has to return a value.
[[noreturn]] void fail(pugi::xml_node element, std::string_view problem);
void allowChildren(pugi::xml_node element, Names tags);
void allowAttributes(pugi::xml_node element, Names attributes);

std::vector<std::string> words(std::string_view text);
std::string required(pugi::xml_node element, const char* attribute);
void readAttribute(const pugi::xml_node& element, const char* attribute,
                   const std::function<void(std::string_view)>& parse);

// A missing attribute gives back the value passed in, or an empty one if none was: a scale read
// with a default of 1 stays 1.
template <class T>
T valueOf(const pugi::xml_node& element, const char* attribute, T value = {}) {
    readAttribute(element, attribute, [&](std::string_view text) { parseValue(text, value); });
    return value;
}

}  // namespace ringlight::figure_reader
