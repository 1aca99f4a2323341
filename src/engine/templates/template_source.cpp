/*
 * Reads template files into tables of styles, pieces and templates, then writes each template out
 * as XML with its pieces and styles filled in. Every parsed element is first marked with its file
 * and line, and copies carry that mark along into error messages. Expansion works on a copy of
 * each template: an element named after a piece is replaced by the piece's content and looked at
 * again, and styles are applied once no piece is left to replace.
 */
#include "engine/templates/template_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/templates/values.h"

namespace ringlight {
namespace {

using Element = pugi::xml_node;
using Definitions = std::map<std::string, Element, std::less<>>;

constexpr int kDeepestNesting = 64;

[[noreturn]] void fail(const Element& element, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", element.attribute(kSourceAttribute).value(), problem));
}

std::string placeIn(const TemplateFile& file, std::ptrdiff_t offset) {
    return fmt::format("{}:{}", file.path, 1 + std::count(file.text.begin(), file.text.begin() + offset, '\n'));
}

// A snapshot, so that callers can insert, replace or remove children while they loop over it.
std::vector<Element> elementsIn(const Element& parent) {
    std::vector<Element> elements;
    std::ranges::copy_if(parent.children(), std::back_inserter(elements),
                         [](const Element& child) { return child.type() == pugi::node_element; });
    return elements;
}

void setAttribute(Element element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

// offset_debug has an answer just for nodes parsed from the file's text, so this must run before
// anything is copied.
void markSources(const Element& parent, const TemplateFile& file) {
    for (const Element& element : elementsIn(parent)) {
        setAttribute(element, kSourceAttribute, placeIn(file, element.offset_debug()));
        markSources(element, file);
    }
}

/// Whether an attribute of a style or piece is part of what it defines, rather than its own name or place.
bool isContent(std::string_view attribute) {
    return attribute != "name" && attribute != kSourceAttribute;
}

/// Replaces each "$parameter" of the piece by what its use gives, or else by its default.
std::string substitute(std::string text, const Element& piece, const Element& use) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const auto nameEnd =
            std::find_if_not(text.begin() + at + 1, text.end(), [](unsigned char c) { return isalnum(c); });
        const std::string name(text.begin() + at + 1, nameEnd);
        const auto parameter = piece.attribute(name.c_str());
        // With size="4" on the piece, "$size" becomes 6 if the use says size="6" and 4 if it says
        // nothing. A word that is no parameter stays as written, dollar sign included.
        const std::string value =
            parameter && isContent(name) ? use.attribute(name.c_str()).as_string(parameter.value()) : "$" + name;
        text.replace(at, name.size() + 1, value);
        // Steps over the inserted value, so a "$" within it is not expanded again.
        at += value.size();
    }
    return text;
}

void substituteBelow(const Element& element, const Element& piece, const Element& use) {
    for (auto attribute : element.attributes()) attribute.set_value(substitute(attribute.value(), piece, use).c_str());
    for (const Element& child : elementsIn(element)) substituteBelow(child, piece, use);
}

void passAttributes(const Element& use, const Element& piece, const Element& root) {
    for (const auto& attribute : use.attributes()) {
        const std::string_view name = attribute.name();
        // Parameters were already used up by substitute. The source mark does pass, so the root
        // reports the place of its use, not of the piece.
        if (isContent(name) && piece.attribute(attribute.name())) continue;
        // Components and styles add to the piece's own; everything else replaces.
        const bool adds = name == "with" || name == "style";
        // The use's entries come last, so applyStyles lets its styles win over those of the piece.
        const std::string before = adds ? std::string(root.attribute(attribute.name()).value()) + " " : "";
        setAttribute(root, attribute.name(), before + attribute.value());
    }
}

// Puts the use's elements, in their order, where the first Children element stands, or at the end
// of the root if there is none.
void passChildren(const Element& use, Element root) {
    Element slot = root.find_node([](const Element& node) { return std::string_view(node.name()) == "Children"; });
    if (!slot) slot = root.append_child("Children");
    for (const Element& child : elementsIn(use)) slot.parent().insert_copy_before(child, slot);
    slot.parent().remove_child(slot);
}

class Expander {
public:
    void read(const TemplateFile& file) {
        pugi::xml_document& document = documents_.emplace_back();
        if (const auto result = document.load_string(file.text.c_str()); !result) {
            throw std::runtime_error(fmt::format("{}: {}", placeIn(file, result.offset), result.description()));
        }
        markSources(document, file);
        for (const Element& element : elementsIn(document.document_element())) {
            const std::string_view tag = element.name();
            // A name must be unique within its kind across all files, but a style and a piece may
            // share one.
            Definitions& kind = tag == "Style" ? styles_ : tag == "Piece" ? pieces_ : templates_;
            const std::string name = element.attribute("name").as_string(element.name());
            if (!kind.emplace(name, element).second) fail(element, name + " is defined twice");
        }
    }

    std::map<std::string, std::string> expandAll() const {
        std::map<std::string, std::string> expanded;
        for (const auto& [name, source] : templates_) {
            pugi::xml_document document;
            setAttribute(document.append_copy(source), "name", name);
            expand(document.document_element(), 0);
            std::ostringstream xml;
            document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
            expanded[name] = xml.str();
        }
        return expanded;
    }

private:
    void expand(const Element& element, int depth) const {
        // Depth grows with each replacement and also with each level of children, so plain deep
        // nesting counts towards the limit too.
        if (depth > kDeepestNesting) fail(element, "a piece contains itself");
        if (const auto piece = pieces_.find(element.name()); piece != pieces_.end()) {
            // The new root may itself be a use of another piece. The old element is gone by now
            // and must not be touched.
            expand(replaceByPiece(element, piece->second), depth + 1);
            return;
        }
        applyStyles(element);
        for (const Element& child : elementsIn(element)) expand(child, depth + 1);
    }

    static Element replaceByPiece(const Element& use, const Element& piece) {
        if (elementsIn(piece).size() != 1) fail(piece, "a piece holds exactly one element");
        const Element root = use.parent().insert_copy_before(elementsIn(piece).front(), use);
        // Comes before the use's attributes and children arrive, so a "$" in those is not taken
        // for a parameter of this piece.
        substituteBelow(root, piece, use);
        passAttributes(use, piece, root);
        passChildren(use, root);
        use.parent().remove_child(use);
        return root;
    }

    /// The element's own attributes hold over its styles, and a later style over an earlier one.
    void applyStyles(Element element) const {
        const std::string listed = element.attribute("style").value();
        element.remove_attribute("style");
        // Goes from the last style to the first and adds just what is missing. With style="a b",
        // where both set a size, b gives the size and a adds the rest. The names point into
        // `listed`, which must outlive them.
        for (auto names = splitList(listed); !names.empty(); names.pop_back()) {
            const auto style = styles_.find(names.back());
            if (style == styles_.end()) fail(element, fmt::format("no style is named {}", names.back()));
            for (const auto& attribute : style->second.attributes()) {
                if (isContent(attribute.name()) && !element.attribute(attribute.name())) element.append_copy(attribute);
            }
        }
    }

    // A list does not move its documents when it grows, so the handles in the tables stay valid.
    std::list<pugi::xml_document> documents_;
    Definitions styles_;
    Definitions pieces_;
    Definitions templates_;
};

}  // namespace

std::map<std::string, std::string> expandTemplates(const std::vector<TemplateFile>& files) {
    Expander expander;
    // All files are read before any template is expanded, so a piece may be used in a file read
    // before its own.
    for (const TemplateFile& file : files) expander.read(file);
    return expander.expandAll();
}

}  // namespace ringlight
