// Making nodes from templates, and copies of nodes.
#pragma once

#include "engine/scene/component.h"

namespace ringlight::Templates {

/// Builds the tree that an expanded template describes, not yet in the scene.
/// Throws std::runtime_error naming the source file, the line and the field that is wrong.
std::unique_ptr<Node> build(std::string_view expandedXml);

/// Builds the template of that name from the mounted bundles and adds it to `parent`, which wakes it.
Node& instantiate(std::string_view name, Node& parent);

/// Copies a subtree as it stands now. Fields that point into it point into the copy.
Node& clone(const Node& original, Node& parent);

}  // namespace ringlight::Templates
