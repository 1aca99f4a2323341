/*
 * Builds a tree of nodes from expanded template XML. An element becomes a node whose components
 * come from its tag and its "with" list. Child elements are offered to those components first and
 * become child nodes if none takes them. With the children in place, fields are read from
 * attributes or bound to nodes below, and then the components are told that they are loaded.
 * Errors in these steps are thrown again with the element's source mark in front.
 */
#include "engine/templates/templates.h"

#include <fmt/format.h>

#include <deque>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/missing_content.h"
#include "engine/templates/node_attributes.h"
#include "engine/templates/template_source.h"

namespace ringlight::Templates {
namespace {

/// Runs a step of reading an element, and says where that element stands if it fails.
template <class Step>
auto reading(const pugi::xml_node& element, std::string_view what, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{}: {}: {}", element.attribute(kSourceAttribute).value(), what, error.what()));
    }
}

bool bindNearest(const Field& field, const Node& top) {
    // Searches breadth first, so a nearer match beats a deeper one. The top node itself is not
    // considered.
    for (std::deque<const Node*> open{&top}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children()) {
            if (child->answersTo(field.name) && field.bind(field.member, *child)) return true;
            open.push_back(child.get());
        }
    }
    return false;
}

bool bindAll(const Field& field, const Node& top) {
    bool found = false;
    for (const auto& child : top.children()) {
        // The || skips the subtree of a child that was bound, so a match nested inside another
        // match is left out.
        found |= (child->answersTo(field.name) && field.bind(field.member, *child)) || bindAll(field, *child);
    }
    return found;
}

// An empty attribute lists no paths, so it binds nothing and passes even for a required field.
void bindPaths(const Field& field, Node& top, std::string_view paths) {
    for (const std::string_view path : splitList(paths)) {
        Node* target = path == "." ? &top : top.find(path);
        if (!target || !field.bind(field.member, *target)) {
            throw std::runtime_error(fmt::format("\"{}\" is no node of the right kind", path));
        }
        if (!target->answersTo(field.name)) target->aliases.emplace_back(field.name);
    }
}

void readField(const Field& field, Node& node, const pugi::xml_attribute& given) {
    // A value field without an attribute keeps what its member already holds. A node field without
    // one is searched for by the field's name, and fails only if it is required.
    if (field.parse) {
        if (given) field.parse(field.member, given.value());
    } else if (given) {
        bindPaths(field, node, given.value());
    } else if (!(field.isList ? bindAll(field, node) : bindNearest(field, node)) && field.isRequired) {
        throw std::runtime_error("no node of that name and kind lies below");
    }
}

void readFields(const pugi::xml_node& element, Node& node) {
    Fields fields;
    for (const auto& component : node.components()) component->fields(fields);
    for (const Field& field : fields.list()) {
        if (field.name.empty()) continue;
        const auto given = element.attribute(std::string(field.name).c_str());
        reading(element, field.name, [&] { readField(field, node, given); });
    }
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // An attribute that nobody claims is an error, so a misspelt field is reported instead of
        // ignored.
        if (isNodeAttribute(name) || std::ranges::count(fields.list(), name, &Field::name) > 0) continue;
        reading(element, name, [] { throw std::runtime_error("no component here has such a field"); });
    }
}

void addComponents(const pugi::xml_node& element, Node& node) {
    if (std::string_view(element.name()) != "Node") node.addComponent(ComponentTypes::create(element.name()));
    for (const auto type : splitList(element.attribute("with").value()))
        node.addComponent(ComponentTypes::create(type));
}

bool isComponentData(const pugi::xml_node& element, const Node& node) {
    // Stops at the first component that takes the element, so the later ones are not asked.
    return std::ranges::any_of(node.components(), [&](const auto& component) {
        return reading(element, element.name(), [&] { return component->readElement(element); });
    });
}

std::unique_ptr<Node> buildNode(const pugi::xml_node& element) {
    auto node = std::make_unique<Node>();
    reading(element, element.name(), [&] {
        readNodeAttributes(element, *node);
        addComponents(element, *node);
    });
    // The components must exist before this loop, as they are asked about each child, and the
    // children must exist before readFields, which searches among them.
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element && !isComponentData(child, *node)) node->addChild(buildNode(child));
    }
    readFields(element, *node);
    // The children were finished above, so their onLoaded has run before that of their parent.
    for (const auto& component : node->components()) reading(element, element.name(), [&] { component->onLoaded(); });
    return node;
}

}  // namespace

std::unique_ptr<Node> build(std::string_view expandedXml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(expandedXml.data(), expandedXml.size()); !result) {
        throw std::runtime_error(fmt::format("a template is damaged: {}", result.description()));
    }
    return buildNode(document.document_element());
}

Node& instantiate(std::string_view name, Node& parent) {
    const auto xml = Assets::read(fmt::format("{}{}", name, kTemplateSuffix));
    if (!xml) throw MissingContent(fmt::format("there is no template named {}", name));
    // The tree is complete before it joins the parent, so a failed build leaves the parent as it
    // was.
    return parent.addChild(build(*xml));
}

}  // namespace ringlight::Templates
