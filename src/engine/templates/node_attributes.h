// The attributes of a template's element that belong to the node itself.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

bool isNodeAttribute(std::string_view name);
void readNodeAttributes(const pugi::xml_node& element, Node& node);

}  // namespace ringlight
