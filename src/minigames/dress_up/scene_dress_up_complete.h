// The dress-up quest's result: the six picks with a face each, one to three stars, and the reward, paid once.
#pragma once

#include <array>

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "framework/views/ui_view.h"
#include "minigames/dress_up/part_markers.h"

namespace ringlight::inline minigame_dress_up {

class SceneDressUpComplete : public UIScene {
public:
    static constexpr int kParts = 6;

    int baseReward = 0;

    void endGame(int themeId, int reward, int totalScore, const std::array<bool, kParts>& results,
                 const std::array<const Sprite*, kParts>& requested, const std::array<const Sprite*, kParts>& others);
    /// Leaves for the stream.
    bool back() override;
    void claim(int factor);

    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<Label> textReward, textMessage;
    Ref<MyButton> btnClaim, btnClaimAd;
    Pool<DressUpEmotionRating> emotionRatings;
    Ref<Node> starHub, headerHub, fxHub;
    /// The first claim pays; the wipe that follows takes its time.
    bool claimed = false;
};

}  // namespace ringlight::inline minigame_dress_up
