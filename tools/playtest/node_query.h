// Finding what is on screen by name, and telling where it is.
#pragma once

#include <ostream>

#include "engine/scene/node.h"

namespace ringlight::playtest {

/// The visible nodes on a path: names joined by "/", each somewhere below the one before. "NAME[2]" keeps only the
/// second match of that name.
std::vector<Node*> findVisible(std::string_view path);

/// Points are in 1080 × 1920 with the origin at the top left; a taller screen reaches beyond that at both ends.
Vec2 pointOfWorld(Vec2 world);
Vec2 centerOf(const Node& node);
/// The node's rectangle on screen, in the same points.
Rect rectOf(const Node& node);

/// Whether a press at the node's centre is on screen and would not be taken by something that covers the node.
bool isReachable(const Node& node);

/// The text of the first visible label on or below the node.
std::optional<std::string> textOf(const Node& node);

/// Lists the visible nodes that have a name or a text: path, centre, text.
void printTree(const Node& top, std::ostream& out);

}  // namespace ringlight::playtest
