// Where one of the cleaning games is played: the spa table, the washbasin or the tub.
#pragma once

#include "engine/scene/component.h"

namespace ringlight::inline minigame_clean_game {

/// A setting of the cleaning game, named for the variant that plays in it; what it draws lies below it. Fields:
/// `stand` and `size`, where she and the tools' targets stand and how large; `pose`, an animation she holds over
/// her mood until she is clean (none if empty).
class CleanRoom : public Component {
public:
    Vec2 stand{0};
    float size = 1;
    std::string pose;

    void fields(Fields& f) override;
};

}  // namespace ringlight::inline minigame_clean_game
