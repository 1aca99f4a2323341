// Makes garments out of the wardrobe's shapes, as SVG that stands alone.
#pragma once

#include <map>
#include <span>

#include "pack/files.h"

namespace ringlight::pack {

struct Garment {
    /// Ids of shapes, back to front within a slot.
    std::vector<std::string> shapes;
    std::string palette;
    /// The id of a pattern or gradient, or empty.
    std::string print;
    std::string motif;
};

/// A place on the figure, and for eyes and mouths the expression that is meant.
struct Placing {
    std::string slot;
    std::string expression;

    auto operator<=>(const Placing&) const = default;
};

/// Asking for an id that no drawing has throws std::invalid_argument.
class Tailor {
public:
    explicit Tailor(const Path& content);

    /// A picture for each place that the garment covers.
    std::map<Placing, std::string> cut(const Garment& garment) const;
    /// The garments together, laid out by a pose. The pose's own colours are the first garment's.
    std::string model(const std::string& pose, std::span<const Garment> garments) const;
    /// An element that refers to no other, such as a filter.
    std::string definition(const std::string& id) const { return toText(find(id)); }

private:
    pugi::xml_node find(const std::string& id) const;
    std::map<Placing, std::string> piecesOf(const Garment& garment) const;
    std::string slotOf(const std::string& slot, std::span<const Garment> garments) const;
    std::string standAlone(const std::string& shapes, std::span<const Garment> garments, const char* look) const;

    pugi::xml_document drawings_;
    std::map<std::string, pugi::xml_node> elements_;
    std::string style_;
};

}  // namespace ringlight::pack
