/*
 * Hands out pooled pointing hands and plays reward effects in answer to events. A hand ends in one
 * of two ways: its own check, polled each frame, uses up its count, or the button it is linked to
 * lets it go. Bursts time themselves, and item icons fly to the hub's merge button and hide on
 * arrival. Hiding a hand also cuts its link to the button, so it can be handed out again.
 */
#include "screens/tutorial/soft_tutorial.h"

#include "engine/input/input.h"
#include "framework/audio/audio_manager.h"
#include "framework/views/ui_manager.h"
#include "screens/hub/ui_scene_menu.h"

namespace ringlight {
namespace {

constexpr float kBurstSeconds = 3;
constexpr float kFlightSeconds = 0.45f;
constexpr float kFlightStartScale = 2;
constexpr std::string_view kCoinsSound = "Coins_burst";
constexpr std::string_view kDiamondsSound = "Diamond_receive";

const ComponentType<UITutorialHand, FxCurrencyBlast, UIViewSoftTutorial> types;

bool singleClickCheck() {
    return Input::pointerPressed();
}

}  // namespace

UIViewSoftTutorial& softTutorial() {
    return uiManager().showView<UIViewSoftTutorial>(PopupLayer::Tut);
}

void UITutorialHand::update() {
    // The count drops only on frames where the check holds: at 2 the first hit leaves 1 and the
    // second hides the hand. Without a check the count is not touched.
    if (!actionCheckHide || !actionCheckHide() || count-- > 1) return;
    actionCheckHide = nullptr;
    setActive(false);
}

void UITutorialHand::unlink() {
    // Both ends of the link are cleared, but the button's only if it still points here, since it
    // may have taken another hand by then.
    const Ref<MyButton> button = std::exchange(linkButton, nullptr);
    if (button && button->tutorialHand == &node()) button->tutorialHand = nullptr;
}

void FxCurrencyBlast::play(Vec2 position) {
    lifeTime = kBurstSeconds;
    node().position = position == Vec2{0} ? position : node().parent()->toLocal(position);
}

void FxCurrencyBlast::update() {
    // The first test keeps a finished burst from counting on; the hide happens once, on the frame
    // the time runs out.
    if (lifeTime > 0 && (lifeTime -= Time::delta()) <= 0) setActive(false);
}

void UIViewSoftTutorial::fields(Fields& f) {
    f("poolHand", poolHand)("poolItem", poolItem);
    f("poolBlastMoney", poolBlastMoney)("poolBlastDiamond", poolBlastDiamond)("poolBlastSub", poolBlastSub);
}

void UIViewSoftTutorial::initView() {
    Extends::freeAll(poolItem);
    for (const auto* bursts : {&poolBlastMoney, &poolBlastDiamond, &poolBlastSub}) Extends::freeAll(*bursts);
    subscribe<EventCurrencyBlast>([this](EventCurrencyBlast blast) { burst(blast); });
    subscribe<EventItemRewarded>([this](EventItemRewarded item) { flyToMergeButton(item); });
}

UITutorialHand& UIViewSoftTutorial::showTutAt(Vec2 p) {
    UITutorialHand& hand = Extends::obtain(poolHand);
    hand.node().killTweens();
    hand.node().setWorldPosition(p);
    // A pooled hand may still carry the count and check of its last use.
    hand.count = 1;
    hand.actionCheckHide = singleClickCheck;
    return hand;
}

UITutorialHand& UIViewSoftTutorial::showTutAt(const Node& view, Vec2 deviation) {
    return showTutAt(view.worldPosition() + deviation);
}

UITutorialHand& UIViewSoftTutorial::showTutAt(MyButton& btn, Vec2 deviation) {
    // A hand that was on the button already would lose its link and never go.
    btn.unlink();
    UITutorialHand& hand = showTutAt(btn.node(), deviation);
    // Drops the any-press check set by the call above, so that a press elsewhere leaves the hand
    // up.
    hand.actionCheckHide = nullptr;
    hand.linkButton = btn;
    btn.tutorialHand = hand.node();
    return hand;
}

void UIViewSoftTutorial::freeHands() {
    if (auto* overlay = uiManager().getActiveView<UIViewSoftTutorial>()) Extends::freeAll(overlay->poolHand);
}

void UIViewSoftTutorial::burst(EventCurrencyBlast blast) {
    // Every paid reward bursts here, so this is where a claim is heard, wherever it was made.
    switch (blast.type) {
        case Currency::Type::Sub: return Extends::obtain(poolBlastSub).play(blast.position);
        case Currency::Type::Diamond:
            audioManager().playSfx(kDiamondsSound);
            return Extends::obtain(poolBlastDiamond).play(blast.position);
        case Currency::Type::Money:
            audioManager().playSfx(kCoinsSound);
            return Extends::obtain(poolBlastMoney).play(blast.position);
        default: return;
    }
}

void UIViewSoftTutorial::flyToMergeButton(EventItemRewarded item) {
    const auto* hub = uiManager().getActiveView<UISceneMenu>();
    // Without an active hub there is no button to fly to, so the effect is skipped.
    if (!hub) return;

    Image& image = Extends::obtain(poolItem);
    image.setSprite(item.itemSprite);
    Node& icon = image.node();
    icon.killTweens();
    icon.moveToWorld(hub->btnMergeMakeup->node().worldPosition(), kFlightSeconds)
        .from(item.position)
        .ease(Ease::InSine);
    icon.scaleTo(0, kFlightSeconds).from(kFlightStartScale).ease(Ease::InSine).onComplete(icon, [&icon] {
        icon.setActive(false);
    });
}

}  // namespace ringlight
