/*
 * Reads the wardrobe's drawings into one document, indexes their elements by id and puts garments
 * together from them as text. The constructor expands the shorthand and fills the index, which
 * find reads from then on. cut gathers a garment's pieces by place, while model starts from a
 * pose. Both end in standAlone, which letters the ids, answers definitionsFor with the elements it
 * asks for, and puts the styles in front.
 */
#include "pack/wardrobe/tailor.h"

#include <fmt/format.h>

#include "pack/palette.h"
#include "pack/sheet.h"
#include "pack/wardrobe/shorthand.h"

namespace ringlight::pack {
namespace {

// What follows this in an id is a slot: "slot-hat" stands for the pieces that the garments have
// for "hat".
constexpr std::string_view kSlotPrefix = "slot-";

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, since that may hold the sought text again: "."
    // becomes ".a .", and looking there once more would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// Garments in one picture may share a shape but not its colours, so each has its own copies: the ids of the
/// first begin with "a", those of the second with "b", and their palettes apply below a class of that letter.
char letterOf(std::size_t index) {
    // standAlone gets back to the index by subtracting the first letter, so 'b' is garment 1. It
    // has to stay a single character, which leaves room for 26 garments.
    return static_cast<char>('a' + index);
}

std::string madeFor(const Garment& garment, char letter, std::string svg) {
    // Print and motif are filled in first, so that the loop below letters them too: for garment b
    // with the print dots, url(#print) becomes url(#dots) and then url(#bdots).
    svg = replaced(svg, "url(#print)", garment.print.empty() ? "none" : fmt::format("url(#{})", garment.print));
    svg = replaced(svg, "\"#motif\"", fmt::format("\"#{}\"", garment.motif));
    // The space before id keeps attributes such as data-id as they are.
    for (const std::string_view opening : {" id=\"", "href=\"#", "url(#"}) {
        svg = replaced(svg, opening, fmt::format("{}{}", opening, letter));
    }
    return fmt::format(R"(<g class="{}">{}</g>)", letter, svg);
}

std::string styleFor(const Garment& garment, char letter) {
    // Every dot is taken for the start of a class: .skin becomes .b .skin, which applies only
    // inside the group that madeFor puts around garment b.
    return replaced(paletteStyle(garment.palette), ".", fmt::format(".{} .", letter));
}

}  // namespace

Tailor::Tailor(const Path& content) : style_(sharedStyle(content) + readFile(content / "wardrobe" / "style.css")) {
    for (const Path& file : filesUnder(content / "wardrobe", ".svg")) {
        // The copy belongs to drawings_, so the nodes kept in elements_ stay valid after the
        // parsed file is gone.
        const pugi::xml_node root = drawings_.append_copy(parseXml(readFile(file), file).document_element());
        expandShorthand(root);
        for (const pugi::xml_node element : root.children()) {
            const std::string id = element.attribute("id").value();
            // Only direct children of a drawing's root are indexed, and their ids must be unique
            // across all the files.
            if (!elements_.emplace(id, element).second) throw errorIn(file, fmt::format("the id {} is taken", id));
        }
    }
}

std::map<Placing, std::string> Tailor::cut(const Garment& garment) const {
    std::map<Placing, std::string> pieces = piecesOf(garment);
    for (auto& [placing, svg] : pieces) svg = standAlone(svg, {&garment, 1}, "");
    return pieces;
}

std::string Tailor::model(const std::string& pose, std::span<const Garment> garments) const {
    return standAlone(definition(pose), garments, find(pose).attribute("class").value());
}

pugi::xml_node Tailor::find(const std::string& id) const {
    const auto found = elements_.find(id);
    if (found == elements_.end()) throw std::invalid_argument(fmt::format("nothing has the id {}", id));
    return found->second;
}

std::map<Placing, std::string> Tailor::piecesOf(const Garment& garment) const {
    std::map<Placing, std::string> pieces;
    for (const std::string& shape : garment.shapes) {
        const pugi::xpath_node_set found = find(shape).select_nodes("descendant-or-self::*[@data-slot]");
        if (found.empty()) throw std::invalid_argument(fmt::format("{} has no data-slot", shape));
        for (const pugi::xpath_node& each : found) {
            const pugi::xml_node piece = each.node();
            // Pieces for the same place are joined in the order of the shapes, so later ones lie
            // on top. Without data-as the expression is empty.
            pieces[{piece.attribute("data-slot").value(), piece.attribute("data-as").value()}] += toText(piece);
        }
    }
    return pieces;
}

std::string Tailor::slotOf(const std::string& slot, std::span<const Garment> garments) const {
    std::string svg;
    for (std::size_t i = 0; i < garments.size(); ++i) {
        for (const auto& [placing, piece] : piecesOf(garments[i])) {
            const bool isSpeaking = placing == Placing{"mouth", "open"};
            if (placing.slot == slot && !isSpeaking) svg += madeFor(garments[i], letterOf(i), piece);
        }
    }
    return svg;
}

std::string Tailor::standAlone(const std::string& shapes, std::span<const Garment> garments, const char* look) const {
    std::string style = style_;
    for (std::size_t i = 0; i < garments.size(); ++i) style += styleFor(garments[i], letterOf(i));

    // The shapes take the first garment's letter, so there must be at least one garment.
    const std::string body = madeFor(garments.front(), letterOf(0), shapes);
    const std::string definitions = definitionsFor(body, [&](const std::string& copy) -> std::string {
        // Ids arrive with their letter: bdots is dots, made for garment 1. A slot's id gathers
        // pieces from all the garments instead, whatever its letter.
        const std::string id = copy.substr(1);
        if (id.starts_with(kShadeClipPrefix)) return "";
        if (id.starts_with(kSlotPrefix)) {
            return fmt::format(R"(<g id="{}">{}</g>)", copy, slotOf(id.substr(kSlotPrefix.size()), garments));
        }
        return madeFor(garments[copy.front() - letterOf(0)], copy.front(), definition(id));
    });
    return fmt::format(R"(<style><![CDATA[{}]]></style><g class="{}"><defs>{}</defs>{}</g>)", style, look, definitions,
                       body);
}

}  // namespace ringlight::pack
