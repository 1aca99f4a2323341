/*
 * Helpers that the figure readers share for checking elements, fetching attributes and reporting
 * faults. A fault ends in fail, which puts the element's place in front of the message.
 */
#include "engine/figure/figure_reader.h"

#include <fmt/format.h>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

namespace ringlight::figure_reader {

void fail(pugi::xml_node element, std::string_view problem) {
    std::string where;
    // Walks up from the element and puts each tag in front, so the outermost comes first. The root
    // has only the document above it and is left out.
    for (; element.parent().parent(); element = element.parent()) {
        const std::string name = element.attribute("name").value();
        where.insert(0, fmt::format("<{}{}{}> ", element.name(), name.empty() ? "" : " ", name));
    }
    throw std::runtime_error(where + std::string(problem));
}

void allowChildren(pugi::xml_node element, Names tags) {
    for (const pugi::xml_node child : element.children()) {
        // Stray text is a child with an empty name, so it fails here too.
        if (std::ranges::find(tags, child.name()) == tags.end()) fail(child, "does not belong here");
    }
}

void allowAttributes(pugi::xml_node element, Names attributes) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::find(attributes, attribute.name()) == attributes.end()) {
            fail(element, fmt::format("has no attribute \"{}\"", attribute.name()));
        }
    }
}

std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string required(pugi::xml_node element, const char* attribute) {
    // A missing attribute reads as empty, so both cases fail alike.
    std::string value = element.attribute(attribute).value();
    if (value.empty()) fail(element, fmt::format("needs \"{}\"", attribute));
    return value;
}

void readAttribute(const pugi::xml_node& element, const char* attribute,
                   const std::function<void(std::string_view)>& parse) {
    try {
        // parse is not called for a missing attribute, which leaves the caller's default in place.
        if (const auto given = element.attribute(attribute)) parse(given.value());
    } catch (const std::runtime_error& error) {
        fail(element, fmt::format("{}: {}", attribute, error.what()));
    }
}

}  // namespace ringlight::figure_reader
