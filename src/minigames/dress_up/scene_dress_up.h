// The dress-up quest's screen: the viewer's request, the six parts in turn, and the two items to pick from.
#pragma once

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "framework/views/ui_view.h"
#include "game/tables/records.h"
#include "minigames/dress_up/part_markers.h"

namespace ringlight::inline minigame_dress_up {

class RoomDressUp;

class SceneDressUp : public UIScene {
public:
    static constexpr float kTypingSeconds = 4;

    Ref<RoomDressUp> roomDressUp;
    int turnIdx = 0;
    bool canSelect = true;

    void startGame(const DressUpQuestData& quest);
    void nextTurn(int turn, const Sprite* left, const Sprite* right, bool requestedLeft);
    /// Only the model is left on screen.
    void endGame();
    void hideBack();
    /// A press on a side. On an ad-marked side the pick waits for the ad.
    void pick(bool isLeft);

    void fields(Fields& f) override;

private:
    void initView() override;
    void lateUpdate() override;
    void select(bool isLeft);
    Routine typeText(std::string text);

    Ref<MyButton> btnBack;
    Ref<Button> btnLeft, btnRight;
    Ref<Image> imgLeft, imgRight, imgSelector, imgSelectorAvatar;
    Ref<Node> hubOrder, hubPartHighlight, iconAdLeft, iconAdRight;
    Ref<Label> textRequest;
    Pool<DressUpPartHighlight> poolHighlights;
    const Sprite* spriteBubbleNormal = nullptr;
    const Sprite* spriteBubbleAd = nullptr;
};

/// Removes every markup tag.
std::string plainText(std::string_view text);

}  // namespace ringlight::inline minigame_dress_up
