// The subscriber milestones: a tree of rewards with a bar that climbs to the next one, a box to open, and the
// reward paid once or, after an ad, twice. One claim leads straight on to the next.
#pragma once

#include "engine/effects/animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "game/tables/records.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

/// One milestone of the tree. Odd rows are mirrored, so the tree zig-zags.
class UIPopupSubRewardItem : public Component {
public:
    enum class State { CLAIMED, REACHED, NORMAL };

    Ref<Image> imgRewardIconItem, imgRewardIconBox, imgRewardIconMoney, imgRewardIconDiamond;

    void setData(const SubReward& row, bool flip);
    void setState(State newState);
    State currentState() const { return state; }
    const SubReward* reward() const { return data; }
    /// The icon that the row shows, or null.
    Image* shownIcon() const;

    void fields(Fields& f) override;

private:
    State state = State::NORMAL;
    Ref<Image> imgFrame;
    Ref<Animator> animStarCurrent;
    Ref<Node> viewCurrent, viewStarCurrent, viewStarNormal, viewClaimed, viewLocked, viewGroup;
    Ref<Label> textSubMilestone, textMilestone;
    const SubReward* data = nullptr;
};

/// The box that the player taps open.
class UIPopupSubRewardBlindBox : public Component {
public:
    void show(const SubReward& row);
    void openBox();

    void fields(Fields& f) override;

private:
    void awake() override;
    Routine afterOpening();
    /// The box's burst as the lid flies, and its sparks after.
    void vfx();

    Ref<Node> viewBg, groupInfo;
    Ref<Label> textSubValue;
    Ref<Animator> boxAnimation;
    Ref<Node> fxOpen, fxShoot;
    Ref<MyButton> btnClaim;
    bool fxOpenPlay = false;
};

class UIPopupSubRewardRewardItem : public Component {
public:
    Ref<Image> imgIconItem, imgIconMoney, imgIconDiamond;
    Ref<Label> textQuantity;

    /// Tumbles into place after `delay` seconds.
    void show(float delay);

    void fields(Fields& f) override;

private:
    Ref<CanvasGroup> myCanvasGroup;
    Ref<Node> view;
};

/// What the box held, and the two ways to take it.
class UIPopupSubRewardReward : public Component {
public:
    Ref<MyButton> btnClaim, btnClaimX2;

    void show();
    void claim(int multiple);

    void fields(Fields& f) override;

private:
    void awake() override;
    Routine reveal();
    UIPopupSubRewardRewardItem& addEntry(float delay, std::string_view text);

    Ref<CanvasGroup> content;
    Pool<UIPopupSubRewardRewardItem> items;
    bool paid_ = false;
};

class UIPopupSubReward : public UIBasePopup {
public:
    void show() override;
    /// One pass: the tree, the bar up to the reward, and then the box or nothing.
    void refreshView();

    void fields(Fields& f) override;

private:
    void initView() override;
    /// A row with no target is none.
    Routine scrollAndFill(float sub, Ref<UIPopupSubRewardItem> target, Ref<UIPopupSubRewardItem> focus);
    void onEndScroll(UIPopupSubRewardItem* target);
    Routine presentClaim(Ref<UIPopupSubRewardItem> row);
    void onClaimed();
    float subToProgress(float subscribers) const;

    Ref<ScrollView> scrollRect;
    Pool<UIPopupSubRewardItem> items;
    Ref<Node> rtSubProgress, viewTree;
    Ref<MyButton> btnBack;
    Ref<UIPopupSubRewardBlindBox> viewBlindBox;
    Ref<UIPopupSubRewardReward> viewReward;
    Ref<Node> fxHighlight;
    /// Where the bar stood when last seen, in this run.
    float lastSubValue = 0;
};

}  // namespace ringlight::inline vantora
