/*
 * Walks the catalogue's entries in order and turns them into skin markup, sprites cut from
 * garments, and icons of posed garments. Reading only collects pictures and skin text; framing
 * waits for finish, which does it in parallel and then groups the pictures by atlas. Skins and
 * sprites are tied by name alone, so addSkin makes both from the same string. A bad entry throws
 * std::invalid_argument, to which readWardrobe adds the file and the entry.
 */
#include "pack/wardrobe/catalogue.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "pack/parallel.h"
#include "pack/wardrobe/framing.h"
#include "pack/wardrobe/tailor.h"

namespace ringlight::pack {
namespace {

/// A kind of garment: its tag, which is also its skins' folder, and what the merge and dress-up games call it.
struct Category {
    const char* tag;
    const char* mergeName;
    const char* themeFolder;
    const char* themePicture;
};

constexpr Category kCategories[] = {
    {"Top", "top", "Upper", "top"},   {"Bottom", "bottom", "Bottom", "bottom"},
    {"Shoe", "shoe", "Shoe", "shoe"}, {"Accessories", "accessory", "Accessories", "accessories"},
    {"Hair", "hair", "Hair", "hair"}, {"Face", "face", "Face", "makeup"},
};

const Vec2 kIconSize{180, 180};
const Vec2 kSetIconSize{180, 260};
const Vec2 kThemePictureSize{220, 220};
const Vec2 kAvatarSize{140, 140};

/// Texels a pixel where that is not 1. The head is seen in close-ups, the hair behind it only at their edges.
const std::map<std::string, float> kSlotScales{{"hairBack", 1.5f}, {"makeup", 2},    {"eyes", 2},
                                               {"mouth", 2},       {"hairFront", 2}, {"accessoryHead", 2}};
// Parts in this slot get neither a sprite nor a place in the skin, though the icon is still made
// from the whole garment.
constexpr std::string_view kIconOnlySlot = "prop";

/// The palette and the motif are inherited from the enclosing elements.
Garment garmentOf(pugi::xml_node element) {
    // A missing element reads as one without attributes, so an outfit that lacks a category ends
    // in the exception below.
    std::istringstream shapes(element.attribute("shapes").value());
    Garment garment{.shapes = {std::istream_iterator<std::string>(shapes), {}},
                    .print = element.attribute("print").value()};
    if (garment.shapes.empty()) throw std::invalid_argument("a garment is missing or has no shapes");
    // Goes from the garment outward. Palettes add up with the outer ones in front: "a" on a set
    // and "b" on its top give "a b", spaces aside. For the motif the nearest one wins. The print
    // is not inherited.
    for (pugi::xml_node node = element; node; node = node.parent()) {
        garment.palette = fmt::format("{} {}", node.attribute("palette").value(), garment.palette);
        if (garment.motif.empty()) garment.motif = node.attribute("motif").value();
    }
    return garment;
}

// Call add for the entries in document order, then finish once, since finish moves the drawings
// out.
class Catalogue {
public:
    Catalogue(const Path& content, Path file) : tailor_(content), file_(std::move(file)) {}

    void add(pugi::xml_node entry) {
        const std::string_view tag = entry.name();
        if (tag == "Set") return addSet(entry);
        if (tag == "Theme") return addTheme(entry);
        if (tag == "Avatar") return addAvatar(entry);
        if (tag != "Skins") throw std::invalid_argument("unknown element");
        const std::string atlas = fmt::format("outfit_{}", entry.attribute("name").value());
        for (const pugi::xml_node item : entry.children())
            addSkin(atlas, item.attribute("skin").value(), garmentOf(item));
    }

    Wardrobe finish(const Cache& cache) {
        const std::string filter = tailor_.definition("die-cut");
        // The list no longer grows here and each worker changes only its own picture. The filter
        // is fetched once beforehand, so the workers do not touch the tailor.
        parallelFor(pictures_.size(), [&](std::size_t i) {
            Picture& picture = pictures_[i];
            picture.isIcon ? fitAsIcon(picture.drawing, filter, cache) : frameTightly(picture.drawing, cache);
        });
        Wardrobe wardrobe{.skins = fmt::format("<Figure>{}</Figure>", skins_)};
        for (Picture& picture : pictures_) wardrobe.drawings[picture.atlas].push_back(std::move(picture.drawing));
        return wardrobe;
    }

private:
    struct Picture {
        std::string atlas;
        Drawing drawing;
        bool isIcon = false;
    };

    /// A merge board shows one category, so that is how its icons are grouped.
    void addSet(pugi::xml_node set) {
        const int number = set.attribute("number").as_int();
        std::vector<Garment> outfit;
        for (const Category& category : kCategories) {
            // The reference holds only until the next emplace_back may move the outfit, so it must
            // not outlive this round.
            const Garment& garment = outfit.emplace_back(garmentOf(set.child(category.tag)));
            // Looks past entries of other kinds to the nearest earlier set. The first set has
            // none, which gives an empty node and skips the check. Only the first shape of each
            // garment is compared.
            const pugi::xml_node neighbour = set.previous_sibling("Set").child(category.tag);
            if (neighbour && garmentOf(neighbour).shapes.front() == garment.shapes.front()) {
                throw std::invalid_argument(fmt::format("the set before it also has {}", garment.shapes.front()));
            }
            // Set 3 gives the skin "Top/top_03" in the atlas outfit_03 and the icon "icon_top_03"
            // in icons_top.
            const std::string name = fmt::format("{}_{:02}", category.mergeName, number);
            addSkin(fmt::format("outfit_{:02}", number), fmt::format("{}/{}", category.tag, name), garment);
            addIcon(fmt::format("icons_{}", category.mergeName), "icon_" + name, category.tag, {&garment, 1},
                    kIconSize);
        }
        // The icons of whole sets count from 0 where the sets count from 1, so set 3 has
        // "icon_set_2".
        addIcon("icons_set", fmt::format("icon_set_{}", number - 1), "set", outfit, kSetIconSize);
    }

    void addTheme(pugi::xml_node theme) {
        const int number = theme.attribute("number").as_int();
        // Theme 2 gives its face the skin "Face/2-Face" and the icon "makeup2", and its top
        // "Upper/2-Top" and "top2".
        for (const Category& category : kCategories) {
            const Garment garment = garmentOf(theme.child(category.tag));
            addSkin(fmt::format("outfit_theme_{}", number),
                    fmt::format("{}/{}-{}", category.themeFolder, number, category.tag), garment);
            addIcon("icons_theme", fmt::format("{}{}", category.themePicture, number), category.tag, {&garment, 1},
                    kThemePictureSize);
        }
    }

    void addAvatar(pugi::xml_node avatar) {
        const Garment look = garmentOf(avatar);
        // Avatars are numbered from 1 by their order in the catalogue, so one inserted in the
        // middle renumbers those after it.
        addIcon("avatars", fmt::format("Avatar_{}", ++avatars_), "avatar", {&look, 1}, kAvatarSize);
    }

    void addSkin(const std::string& atlas, const std::string& name, const Garment& garment) {
        skins_ += fmt::format(R"(<Skin name="{}">)", name);
        // The tailor returns one drawing for each pair of slot and expression. For the skin
        // "Face/face_03", the slot "eyes" with an expression "closed" becomes the sprite
        // "Face.face_03.eyes.closed" at scale 2; without an expression the last part and the "as"
        // attribute are left out.
        for (auto& [placing, svg] : tailor_.cut(garment)) {
            const auto& [slot, expression] = placing;
            if (slot == kIconOnlySlot) continue;
            std::string sprite = fmt::format("{}.{}{}{}", name, slot, expression.empty() ? "" : ".", expression);
            std::ranges::replace(sprite, '/', '.');
            const std::string as = expression.empty() ? "" : fmt::format(R"( as="{}")", expression);
            skins_ += fmt::format(R"(<Part slot="{}"{} sprite="{}"/>)", slot, as, sprite);
            const float scale = kSlotScales.contains(slot) ? kSlotScales.at(slot) : 1;
            pictures_.push_back({atlas, {.name = sprite, .source = file_, .body = std::move(svg), .scale = scale}});
        }
        skins_ += "</Skin>";
    }

    void addIcon(const std::string& atlas, const std::string& name, const std::string& pose,
                 std::span<const Garment> garments, Vec2 size) {
        // The view box set here is the icon's final size, which fitAsIcon reads as the room to
        // fill. Sprites have none yet, as frameTightly derives theirs from the ink.
        const std::string svg = tailor_.model("pose-" + pose, garments);
        pictures_.push_back({atlas, {.name = name, .source = file_, .body = svg, .viewBox = {{0, 0}, size}}, true});
    }

    Tailor tailor_;
    Path file_;
    std::vector<Picture> pictures_;
    std::string skins_;
    int avatars_ = 0;
};

}  // namespace

Wardrobe readWardrobe(const Path& content, const Cache& cache) {
    const Path file = content / "wardrobe" / "catalogue.xml";
    const pugi::xml_document document = parseXml(readFile(file), file);
    Catalogue catalogue(content, file);
    for (const pugi::xml_node entry : document.document_element().children()) {
        try {
            catalogue.add(entry);
        } catch (const std::invalid_argument& error) {
            // The first attribute's value tells entries of one kind apart, so it should be the
            // number or name.
            throw errorIn(file, fmt::format("{} {}: {}", entry.name(), entry.first_attribute().value(), error.what()));
        }
    }
    return catalogue.finish(cache);
}

}  // namespace ringlight::pack
