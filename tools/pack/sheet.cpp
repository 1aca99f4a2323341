/*
 * Cuts an SVG sheet into drawings whose bodies carry their own style and definitions. readSheet
 * parses the text and builds a Sheet, which gathers the style rules and an index of elements by
 * id; drawingOf then assembles a body for each symbol. References are followed by definitionsFor,
 * which gets each definition from a callback and so does not depend on a Sheet. Faults in a symbol
 * travel as std::invalid_argument until readSheet adds the file and the symbol's id.
 */
#include "pack/sheet.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "pack/palette.h"

namespace ringlight::pack {
namespace {

/// The ids that a piece of SVG or CSS refers to.
std::vector<std::string> referencesIn(std::string_view text) {
    // An id is listed as often as it is referred to; definitionsFor drops the repeats.
    std::vector<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#", "url('#"}) {
        for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
            at += opening.size();
            // The id ends at a quote or a bracket, so url(#glow) gives glow. If neither follows,
            // the rest of the text is taken.
            ids.emplace_back(text.substr(at, text.find_first_of("\"')", at) - at));
        }
    }
    return ids;
}

std::array<float, 4> fourNumbers(pugi::xml_node symbol, const char* attribute) {
    std::string text = symbol.attribute(attribute).value();
    // SVG allows commas between the numbers, so "0,0,64,64" must read like "0 0 64 64".
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::array<float, 4> numbers{};
    for (float& number : numbers) words >> number;
    // A stream that has failed stays failed, so one test after the loop catches a missing
    // attribute, too few numbers and a word that is no number. Anything after the fourth number is
    // ignored.
    if (!words) throw std::invalid_argument(fmt::format("{} needs four numbers", attribute));
    return numbers;
}

Insets sliceOf(pugi::xml_node symbol, Vec2 size) {
    if (!symbol.attribute("data-slice")) return {};
    const auto [left, top, right, bottom] = fourNumbers(symbol, "data-slice");
    // Opposite insets may meet but not overlap: in a width of 64, 32 + 32 passes and 40 + 30
    // throws.
    if (left + right > size.x || top + bottom > size.y) throw std::invalid_argument("data-slice exceeds the viewBox");
    return {left, top, right, bottom};
}

/// A symbol's content as a group, which keeps its classes and presentation attributes.
std::string shapesOf(pugi::xml_node symbol) {
    // The renaming is done on a copy, since other symbols may still need the original as a
    // definition.
    pugi::xml_document copy;
    pugi::xml_node group = copy.append_copy(symbol);
    group.set_name("g");
    group.remove_attribute("id");
    return toText(group);
}

// What the symbols of one sheet have in common. It holds handles into the parsed document, which
// must therefore outlive it.
class Sheet {
public:
    Sheet(pugi::xml_node root, std::string_view style) : root_(root), style_(style) {
        // The sheet's own rules follow the shared ones, so they win where both are equally
        // specific.
        for (const pugi::xpath_node& found : root.select_nodes("//style")) style_ += found.node().text().get();
        for (const pugi::xpath_node& found : root.select_nodes("//*[@id]")) {
            // If an id occurs twice, the first element in the document keeps it.
            elements_.emplace(found.node().attribute("id").value(), found.node());
        }
    }

    Drawing drawingOf(pugi::xml_node symbol, const Path& file) const {
        const auto [x, y, width, height] = fourNumbers(symbol, "viewBox");
        // Of equally specific CSS rules the last one wins, so a symbol's palette can recolour a
        // role that the sheet's palette sets. A missing palette reads as empty text and adds no
        // rules.
        const std::string style = style_ + paletteStyle(root_.attribute("data-palette").value()) +
                                  paletteStyle(symbol.attribute("data-palette").value());
        const std::string shapes = shapesOf(symbol);
        // The style is searched for references as well as the shapes, because a rule can point to
        // a gradient with url(#…). CDATA lets it hold characters such as > and & unescaped. The
        // scale comes from the symbol, else from the sheet's root, else it is 1.
        return {.name = symbol.attribute("id").value(),
                .source = file,
                .body = fmt::format("<style><![CDATA[{}]]></style><defs>{}</defs>{}", style,
                                    definitionsFor(style + shapes, std::bind_front(&Sheet::define, this)), shapes),
                .viewBox = {{x, y}, {x + width, y + height}},
                .slice = sliceOf(symbol, {width, height}),
                .scale = symbol.attribute("data-scale").as_float(root_.attribute("data-scale").as_float(1))};
    }

private:
    std::string define(const std::string& id) const {
        const auto element = elements_.find(id);
        if (element == elements_.end()) throw std::invalid_argument(fmt::format("nothing has the id {}", id));
        return toText(element->second);
    }

    pugi::xml_node root_;
    std::string style_;
    std::map<std::string, pugi::xml_node> elements_;
};

}  // namespace

// Works through a list of ids still wanted, and each definition adds the ids that it refers to
// itself. If the text needs a, a needs b and b needs a, the result is a followed by b.
std::string definitionsFor(std::string_view text, const std::function<std::string(const std::string& id)>& define) {
    std::string definitions;
    std::set<std::string> seen;
    for (std::vector<std::string> wanted = referencesIn(text); !wanted.empty();) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // Besides avoiding duplicates, this ends the loop when definitions refer to each other in
        // a circle.
        if (!seen.insert(id).second) continue;
        const std::string definition = define(id);
        std::ranges::move(referencesIn(definition), std::back_inserter(wanted));
        definitions += definition;
    }
    return definitions;
}

std::string sharedStyle(const Path& content) {
    const Path file = content / "art" / "style.css";
    // The file is optional; without it the shared style is empty.
    return std::filesystem::exists(file) ? readFile(file) : "";
}

std::vector<Drawing> readSheet(std::string_view svg, const Path& file, std::string_view style) {
    const pugi::xml_document document = parseXml(svg, file);
    const Sheet sheet(document.document_element(), style);
    std::vector<Drawing> drawings;
    for (const pugi::xml_node symbol : document.document_element().children("symbol")) {
        try {
            drawings.push_back(sheet.drawingOf(symbol, file));
        } catch (const std::invalid_argument& error) {
            // A std::invalid_argument is not a std::runtime_error, so it is turned into one here,
            // with the symbol's id to find the place by.
            throw errorIn(file, fmt::format("{}: {}", symbol.attribute("id").value(), error.what()));
        }
    }
    return drawings;
}

}  // namespace ringlight::pack
