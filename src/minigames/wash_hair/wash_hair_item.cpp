/*
 * Reads a wash tool's fields, its type given as one of three names listed in the order of the
 * enum's values.
 */
#include "minigames/wash_hair/wash_hair_item.h"

namespace ringlight::inline minigame_wash_hair {
namespace {

const ComponentType<WashHairItem> type;

}  // namespace

void parseValue(std::string_view text, WashHairItem::Type& value) {
    parseEnum(text, value, {"Shampoo", "Shower", "Dry"});
}

void WashHairItem::fields(Fields& f) {
    ToolItem::fields(f);
    f("type", type);
}

}  // namespace ringlight::inline minigame_wash_hair
