/*
 * Sets the sprites of two small dress-up views, one from the state of a turn and one from whether
 * a pick was right.
 */
#include "minigames/dress_up/part_markers.h"

namespace ringlight::inline minigame_dress_up {
namespace {

const ComponentType<DressUpPartHighlight, DressUpEmotionRating> types;

}  // namespace

void DressUpPartHighlight::fields(Fields& f) {
    f("imgBg", imgBg)("imgIcon", imgIcon)("tPassed", tPassed);
    f("bgNext", bgNext)("bgCurrent", bgCurrent)("bgPassed", bgPassed);
}

void DressUpPartHighlight::setState(State state) {
    imgBg->setSprite(state == Next ? bgNext : state == Current ? bgCurrent : bgPassed);
    tPassed->setActive(state == Passed);
}

void DressUpPartHighlight::setIcon(const Sprite* icon) {
    imgIcon->setSprite(icon);
    // The size follows each new sprite; otherwise it would be drawn at the size of the one before.
    imgIcon->setNativeSize();
}

void DressUpEmotionRating::fields(Fields& f) {
    f("imgDress", imgDress)("imgEmotion", imgEmotion)("emoRight", emoRight)("emoFail", emoFail);
}

void DressUpEmotionRating::setResult(bool right, const Sprite* dress) {
    imgEmotion->setSprite(right ? emoRight : emoFail);
    imgDress->setSprite(dress);
    imgDress->setNativeSize();
    // Scales the node and not the image's own size: a sprite 100 wide shows 60 wide.
    imgDress->node().setScale(kDressScale);
}

}  // namespace ringlight::inline minigame_dress_up
