/*
 * Reads the attributes that belong to a node itself, not to its components, from a template
 * element into the node. Most go through `attribute`, which falls back to a given value; pivot and
 * anchor go through `spot`, and stretching is applied last, on top of what the others set.
 */
#include "engine/templates/node_attributes.h"

#include <array>
#include <pugixml.hpp>

#include "engine/templates/template_source.h"

namespace ringlight {
namespace {

constexpr std::array<std::string_view, 15> kNodeAttributes{"name",    "field",          "active",
                                                           "pos",     "scale",          "angle",
                                                           "size",    "pivot",          "anchor",
                                                           "stretch", "margin",         "order",
                                                           "with",    kSourceAttribute, "runsWhileSuspended"};

template <class T>
T attribute(const pugi::xml_node& element, const char* name, T fallback) {
    // The by-value `fallback` doubles as the result: parsing overwrites it, and a missing
    // attribute leaves it alone.
    if (const auto found = element.attribute(name)) parseValue(found.value(), fallback);
    return fallback;
}

/// A place in a rectangle, by name or as two fractions.
Vec2 spot(const pugi::xml_node& element, const char* name) {
    const std::string_view text = element.attribute(name).as_string("center");
    // Anything that does not begin with a letter is read as two numbers, not as a name.
    if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text[0]))) return attribute(element, name, Vec2{0});
    // The order carries the meaning: rows of three from the bottom up, each from left to right.
    // "top" is index 7, so column 1 and row 2, which halved give (0.5, 1).
    const int index = parseChoice(
        text, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    return Vec2{index % 3, index / 3} / 2.0f;
}

// With margins 10 and 30 and a pivot of 0.5, the size becomes -40 against the parent's and the
// position moves by mix(10, -30, 0.5) = -10. The size set before on this axis is replaced, while
// the position is added to.
void stretch(Node& node, int axis, float lowMargin, float highMargin) {
    node.anchorMin[axis] = 0;
    node.anchorMax[axis] = 1;
    node.sizeDelta[axis] = -lowMargin - highMargin;
    node.position[axis] += glm::mix(lowMargin, -highMargin, node.pivot[axis]);
}

void readStretch(const pugi::xml_node& element, Node& node) {
    const std::string_view axes = element.attribute("stretch").as_string("none");
    parseChoice(axes, {"none", "x", "y", "both"});
    const Insets margin = attribute(element, "margin", Insets{});
    if (axes == "x" || axes == "both") stretch(node, 0, margin.left, margin.right);
    if (axes == "y" || axes == "both") stretch(node, 1, margin.bottom, margin.top);
}

}  // namespace

bool isNodeAttribute(std::string_view name) {
    return std::ranges::find(kNodeAttributes, name) != kNodeAttributes.end();
}

void readNodeAttributes(const pugi::xml_node& element, Node& node) {
    node.name = element.attribute("name").value();
    node.aliases = attribute(element, "field", node.aliases);
    node.setActive(attribute(element, "active", true));

    const Vec3 position = attribute(element, "pos", Vec3{0});
    node.position = Vec2{position};
    node.depth = position.z;
    node.scale = attribute(element, "scale", node.scale);
    node.angle = attribute(element, "angle", node.angle);
    node.sizeDelta = attribute(element, "size", node.sizeDelta);
    node.pivot = spot(element, "pivot");
    node.anchorMin = node.anchorMax = spot(element, "anchor");
    // Must come after position, size, pivot and anchor: it adds to the first, uses the pivot, and
    // overwrites the other two on each stretched axis.
    readStretch(element, node);

    // Assigned only when given, so that a node without the attribute keeps the order it had and
    // does not get 0.
    if (element.attribute("order")) node.order = attribute(element, "order", 0);
    node.runsWhileSuspended = attribute(element, "runsWhileSuspended", false);
}

}  // namespace ringlight
