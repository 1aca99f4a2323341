/*
 * Replaces class names that stand for a drawing effect with the SVG that draws it, changing the
 * tree in place. Children are expanded first; then edge, dress and mirror run in that order, each
 * taking the group that the one before it returned. They all go through wrap, which hands the name
 * and the slot to the new outer group, so that these cover the finished picture.
 */
#include "pack/wardrobe/shorthand.h"

#include <fmt/format.h>

#include <functional>
#include <sstream>
#include <vector>

namespace ringlight::pack {
namespace {

/// What a cord's outline adds to its width.
constexpr float kCordOutline = 7.5f;
/// Beads overlap a little, so that a row of them also serves as lace or fur.
constexpr float kBeadPitch = 0.92f;

bool hasClass(pugi::xml_node element, std::string_view name) {
    // The spaces on both sides make it match whole names, so "cloth" is not found in
    // "cloth-light".
    return fmt::format(" {} ", element.attribute("class").value()).find(fmt::format(" {} ", name)) != std::string::npos;
}

void set(pugi::xml_node element, const char* name, const std::string& value) {
    // Appending alone would leave a second attribute of the same name.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

/// Puts the element into a new group, which takes over its name and its place on the figure.
pugi::xml_node wrap(pugi::xml_node element) {
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    for (const char* name : {"id", "data-slot", "data-as"}) {
        if (element.attribute(name)) group.append_copy(element.attribute(name));
        element.remove_attribute(name);
    }
    group.append_move(element);
    return group;
}

pugi::xml_node edge(pugi::xml_node cord) {
    const float width = cord.attribute("stroke-width").as_float();
    if (hasClass(cord, "beads") && !cord.attribute("stroke-dasharray")) {
        set(cord, "stroke-dasharray", fmt::format("0 {:.1f}", width * kBeadPitch));
    }
    // The outline is a wider copy laid beneath the cord: a width of 10 gives 17.5. It is copied
    // after the dashes are set, so beads get outlined one by one, and after wrap has taken the id,
    // so that is not repeated.
    pugi::xml_node group = wrap(cord);
    set(group.prepend_copy(cord), "style", fmt::format("stroke:#5A2A55;stroke-width:{}", width + kCordOutline));
    return group;
}

/// The shade is what a copy of the shape, moved toward the light, leaves uncovered.
pugi::xml_node dress(pugi::xml_node path) {
    const bool isCloth = hasClass(path, "cloth");
    const bool isInked = isCloth || hasClass(path, "soft");
    const std::string outline = path.attribute("d").value();
    std::string role;
    std::istringstream(path.attribute("class").value()) >> role;
    // The first class names the colour: "skin" is shaded with "skin-shade", and "skin-light" with
    // "skin".
    const std::string shade = role.ends_with("-light") ? role.substr(0, role.rfind('-')) : role + "-shade";

    std::string layers;
    if (isCloth || hasClass(path, "printed"))
        layers += fmt::format(R"svg(<path fill="url(#print)" d="{}"/>)svg", outline);
    if (hasClass(path, "dimmed")) layers += fmt::format(R"(<path fill="#8F2468" opacity=".27" d="{}"/>)", outline);
    if (isInked || hasClass(path, "shaded")) {
        // The even-odd rule cuts the shape out of a large square, and the cut-out is moved 13 to
        // the left. Clipped to the unmoved shape, this leaves a strip of shade along its right
        // side. The id comes from the outline's hash, so different outlines in one document keep
        // separate clips.
        layers +=
            fmt::format(R"svg(<clipPath id="{3}{0:x}"><path d="{1}"/></clipPath><g clip-path="url(#{3}{0:x})">)svg"
                        R"svg(<path class="{2}" opacity=".7" fill-rule="evenodd" transform="translate(-13)" )svg"
                        R"svg(d="M-900-900H900V900H-900Z{1}"/></g>)svg",
                        std::hash<std::string>()(outline), outline, shade, kShadeClipPrefix);
    }
    // Comes last, so that print and shade do not cover the line.
    if (isInked) layers += fmt::format(R"(<path class="edge" d="{}"/>)", outline);
    pugi::xml_node group = wrap(path);
    group.append_buffer(layers.data(), layers.size());
    return group;
}

void mirror(pugi::xml_node element) {
    pugi::xml_node reflection = wrap(element).append_child("g");
    set(reflection, "transform", "scale(-1,1)");
    // Mirrors about x = 0, the figure's middle. The element gave its id to the outer group, so the
    // copy does not repeat it.
    reflection.append_copy(element);
}

}  // namespace

void expandShorthand(pugi::xml_node root) {
    // Works on a list taken beforehand, because wrapping changes the children during the loop.
    for (pugi::xml_node element : std::vector<pugi::xml_node>(root.begin(), root.end())) {
        expandShorthand(element);
        // Stays bound to the original node, which keeps the classes when element comes to mean the
        // group around it.
        const auto has = std::bind_front(hasClass, element);
        if (has("cord") || has("beads")) element = edge(element);
        if (has("cloth") || has("soft") || has("shaded") || has("printed")) element = dress(element);
        if (has("pair")) mirror(element);
    }
}

}  // namespace ringlight::pack
