// The dress-up quest: a viewer asks for a theme, and in six turns the player dresses the model beside the streamer.
#pragma once

#include <array>

#include "minigames/dress_up/dress_up_utils.h"
#include "minigames/dress_up/scene_dress_up.h"
#include "minigames/shared/minigame.h"

namespace ringlight::inline minigame_dress_up {

/// The root of the template "RoomDressUp". Fields: `playerAnimation` (the streamer), `characterAnimation` (the
/// model), `rootNormal`, `bgSalon`, `sceneDressUp`, `anchorHandLeft`, `anchorHandRight`, and the effects `view`,
/// `blinkVfx`, `bubbleVfx`, `vfxEquip`.
class RoomDressUp : public Minigame {
public:
    static constexpr int kTurns = DressUpUtils::kParts;
    /// Make-up, hair, top and bottom count twice.
    static constexpr std::array kWeights{2, 2, 2, 2, 1, 1};
    static constexpr std::array<std::string_view, kTurns> kPrefixes{"makeup", "hair",        "top",
                                                                    "bottom", "accessories", "shoe"};

    const DressUpQuestData* currentQuest = nullptr;
    std::array<int, kTurns> selectSuit{};
    std::array<int, kTurns> randomSuit{};
    std::array<const Sprite*, kTurns> selectSuitprites{};
    std::array<const Sprite*, kTurns> randomSuitSprites{};
    std::array<bool, kTurns> leftSelection{};
    std::array<bool, kTurns> currentSkin{};
    int currentTurnIndex = 0;
    int animPose = 1;

    /// Records a pick, and goes on to the next turn or the end.
    void nextDress(bool isLeft);
    /// The model reaches for that side.
    void selectPart(bool isLeft);
    Vec2 handAnchor(bool left) const { return (left ? anchorHandLeft : anchorHandRight)->worldPosition(); }
    /// The weights of the parts picked right.
    int score() const;

    void fields(Fields& f) override;

private:
    void start() override;
    void onEnable() override { resetGameOnStart(); }
    void resetGameOnStart();
    Routine quest();
    Routine turn();
    Routine ending();
    void buildSkin();

    Ref<Figure> playerAnimation, characterAnimation;
    Ref<Node> rootNormal, bgSalon, view, blinkVfx, bubbleVfx, vfxEquip, anchorHandLeft, anchorHandRight;
    Ref<SceneDressUp> sceneDressUp;
};

}  // namespace ringlight::inline minigame_dress_up
