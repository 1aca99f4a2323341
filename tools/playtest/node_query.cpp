/*
 * Finds nodes by path and tells where they are for the pointer and whether a press would reach
 * them. A search starts at the stage's root, and each step of the path replaces the matches with
 * those found beneath them. Positions are worked out in world space and pass through pointOfWorld
 * to become pointer points, while isReachable stays in world space, where the hit test works.
 */
#include "playtest/node_query.h"

#include <fmt/format.h>

#include "engine/graphics/label.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"

namespace ringlight::playtest {
namespace {

bool isShown(const Node& node) {
    return node.isActiveInTree() && node.scale.x != 0 && node.scale.y != 0;
}

// Adds matches at any depth, parents before children, and skips a hidden node with all beneath it.
// Tops may lie inside one another and reach the same node twice, hence the check for duplicates,
// which keeps the numbered places right.
void collectMatches(const Node& top, std::string_view name, std::vector<Node*>& matches) {
    for (const auto& child : top.children()) {
        if (!isShown(*child)) continue;
        if (child->answersTo(name) && std::ranges::count(matches, child.get()) == 0) matches.push_back(child.get());
        collectMatches(*child, name, matches);
    }
}

std::vector<Node*> matchStep(const std::vector<Node*>& tops, std::string_view step) {
    const std::size_t bracket = step.find('[');
    std::vector<Node*> matches;
    for (const Node* top : tops) collectMatches(*top, step.substr(0, bracket), matches);
    if (bracket == std::string_view::npos) return matches;

    int place = 0;
    // For "poolCategory[3]" the bracket is at 12 of 15 characters, so one character, the 3, is
    // parsed. Places count from 1 over the matches of all tops together.
    parseValue(step.substr(bracket + 1, step.size() - bracket - 2), place);
    if (place < 1 || place > std::ssize(matches)) return {};
    return {matches[place - 1]};
}

// A node lies within itself; climbing past the root ends in null and means no.
bool liesWithin(const Node* node, const Node& top) {
    while (node && node != &top) node = node->parent();
    return node != nullptr;
}

Vec2 worldCenter(const Node& node) {
    return node.toWorld() * node.rect().center();
}

}  // namespace

std::vector<Node*> findVisible(std::string_view path) {
    std::vector<Node*> matches{&Stage::root()};
    // For "a/b" the steps start at 0 and 2, and the next start, 4, lies past the size of 3 and
    // ends the loop.
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        matches = matchStep(matches, path.substr(from, to - from));
        from = to + 1;
    }
    return matches;
}

Vec2 pointOfWorld(Vec2 world) {
    // World y points up and pointer y down, hence the flip; the shift moves the origin from the
    // middle of the screen to its corner.
    return (Camera::main().screenToWorld().inverse() * world) * Vec2{1, -1} + kDesignSize / 2.0f;
}

Vec2 centerOf(const Node& node) {
    return pointOfWorld(worldCenter(node));
}

Rect rectOf(const Node& node) {
    const Rect world = node.toWorld().bounds(node.rect());
    const Vec2 one = pointOfWorld(world.min);
    const Vec2 other = pointOfWorld(world.max);
    // The flip swaps top and bottom, so the corners have to be sorted again.
    return {glm::min(one, other), glm::max(one, other)};
}

bool isReachable(const Node& node) {
    const Vec2 center = worldCenter(node);
    const PointerRouter::Hit hit = PointerRouter::hitTest(center);
    // A hit on the node or on something inside it settles the matter.
    if (hit.node && liesWithin(hit.node, node)) return hit.interactable;
    if (Stage::isSuspended() || !Camera::main().view().contains(center)) return false;

    // The node takes no press itself; the game polls for it. Whatever is hit must then lie behind it.
    bool passedHit = hit.node == nullptr;
    // Items before the hit one do not count, as they may be covered by it. The first item of this
    // node from there on decides, by whether its clip leaves the centre visible.
    for (const auto& [component, state] : collectDrawList()) {
        passedHit |= &component->node() == hit.node;
        if (!liesWithin(&component->node(), node)) continue;
        // It takes presses and yet was not the one hit, so a press would miss it.
        if (&component->node() == &node && component->takesPointer()) return false;
        if (passedHit) return state.clip.contains(center);
    }
    // Nothing of the node was drawn from the hit onwards. It can then be pressed only if nothing
    // was hit or the hit node is one of its ancestors.
    return !hit.node || liesWithin(&node, *hit.node);
}

// The node's own label wins, even with empty text; otherwise the first shown child that yields a
// text, depth first.
std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = node.get<Label>()) return label->text();
    for (const auto& child : node.children()) {
        if (auto text = isShown(*child) ? textOf(*child) : std::nullopt) return text;
    }
    return std::nullopt;
}

void printTree(const Node& top, std::ostream& out) {
    if (!isShown(top)) return;
    const auto* label = top.get<Label>();
    // A nameless node without a label gets no line, but its children are still printed.
    if (label || !top.name.empty()) {
        const Vec2 center = centerOf(top);
        out << fmt::format("{} ({:.0f}, {:.0f})", top.path(), center.x, center.y)
            << (label ? fmt::format(" \"{}\"\n", label->text()) : "\n");
    }
    for (const auto& child : top.children()) printTree(*child, out);
}

}  // namespace ringlight::playtest
