// The small pieces of the dress-up screens: a marker of a body part's turn, and a row of the result.
#pragma once

#include "engine/graphics/image.h"

namespace ringlight::inline minigame_dress_up {

/// Fields: `imgBg`, `imgIcon`, `tPassed` (a tick), and the sprites `bgNext`, `bgCurrent`, `bgPassed`.
class DressUpPartHighlight : public Component {
public:
    enum State { Next, Current, Passed };

    void setState(State state);
    void setIcon(const Sprite* icon);

    void fields(Fields& f) override;

private:
    Ref<Image> imgBg, imgIcon;
    Ref<Node> tPassed;
    const Sprite* bgNext = nullptr;
    const Sprite* bgCurrent = nullptr;
    const Sprite* bgPassed = nullptr;
};

/// One row of the result. Fields: `imgDress`, `imgEmotion`, and the sprites `emoRight`, `emoFail`.
class DressUpEmotionRating : public Component {
public:
    static constexpr float kDressScale = 0.6f;

    void setResult(bool right, const Sprite* dress);

    void fields(Fields& f) override;

private:
    Ref<Image> imgDress, imgEmotion;
    const Sprite* emoRight = nullptr;
    const Sprite* emoFail = nullptr;
};

}  // namespace ringlight::inline minigame_dress_up
