// A tool of the hair salon: a shower, shampoo or a dryer.
#pragma once

#include "minigames/shared/tool_game.h"

namespace ringlight::inline minigame_wash_hair {

/// Field: `type` ("Shampoo", "Shower" or "Dry"), and those of `ToolItem`.
class WashHairItem : public ToolItem {
public:
    enum class Type { Shampoo, Shower, Dry };

    Type type = Type::Shampoo;

    void fields(Fields& f) override;
};

void parseValue(std::string_view text, WashHairItem::Type& value);

}  // namespace ringlight::inline minigame_wash_hair
