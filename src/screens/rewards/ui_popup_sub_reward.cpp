/*
 * Runs the milestone popup in passes, one for each reward. `refreshView` marks the rows and picks
 * the first claimable one, `scrollAndFill` centres it and raises the bar to it, and `presentClaim`
 * swaps the tree for the box. Opening the box raises EventSubRewardShow, which brings up the
 * reward panel; its claim pays, advances the claim level and raises EventSubRewardClaimed, on
 * which the popup begins another pass or leaves. The box and the panel hold no pointer to the
 * popup and reach it through these events.
 */
#include "screens/rewards/ui_popup_sub_reward.h"

#include "framework/ads/ad_func.h"
#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "screens/rewards/sub_reward_bar.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {

constexpr Color kFrameNormal{1, 1, 1, 0.5f};
constexpr Color kTierReached{1, 0.2f, 124.0f / 255, 1};
constexpr float kScrollSpeed = 1.5f;
/// The bar climbs 20 subscribers a second at most, and takes no more than a quarter second.
constexpr float kBarSubsPerSecond = 20;
constexpr float kBarMaxSeconds = 0.25f;
// A climb this short is set without a tween. At 20 subscribers a second that means a gain of one,
// and also a count that has fallen, whose duration comes out negative.
constexpr float kBarInstantSeconds = 0.05f;
constexpr float kHighlightDelay = 0.25f;
constexpr float kBoxDelay = 1.5f;
// Counted from the tap, so the reward comes after the last burst at 1.05 seconds. The box is
// hidden 1.5 seconds later, 3 seconds after the tap.
constexpr float kRewardAfterOpen = 1.5f;
constexpr float kBoxHideAfterReward = 1.5f;
/// When the box's opening throws its lid, and then its sparks.
constexpr float kVfxTimes[]{0.45f, 0.75f, 1.05f};
constexpr std::string_view kOpenSound = "Gift_open";
constexpr float kEntryStagger = 0.2f;
constexpr float kEntrySeconds = 0.65f;
constexpr float kEntryStartHeight = 15;
constexpr float kContentDelay = 1;
constexpr float kContentFadeSeconds = 0.65f;
constexpr float kClaimButtonDelay = 2;

const ComponentType<UIPopupSubRewardItem, UIPopupSubRewardBlindBox, UIPopupSubRewardRewardItem, UIPopupSubRewardReward,
                    UIPopupSubReward>
    subRewardTypes;

// Reward rows name items by their index in the merge table. An index outside the table gives null,
// which callers skip.
const MergeItemData* mergeItemAt(int position) {
    const auto& items = JsonData::instance->mergeItems;
    return position >= 0 && position < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(position)]
                                                                      : nullptr;
}

/// The sprite of the first item in the table, or null: a missing item is passed over.
const Sprite* firstItemIcon(const SubReward& row) {
    for (const int position : row.RwItemArr) {
        if (const MergeItemData* item = mergeItemAt(position)) return assetManager().getSprite(item->Icon);
    }
    return nullptr;
}

void mirror(Node& node, bool flip) {
    // The absolute value makes the flip independent of the current sign, so a pooled row that was
    // mirrored before comes out right when it is used again.
    node.scale.x = std::abs(node.scale.x) * (flip ? -1.0f : 1.0f);
}

}  // namespace

void UIPopupSubRewardItem::fields(Fields& f) {
    f("imgFrame", imgFrame)("animStarCurrent", animStarCurrent)("viewCurrent", viewCurrent);
    f("viewStarCurrent", viewStarCurrent)("viewStarNormal", viewStarNormal)("viewClaimed", viewClaimed);
    f("viewLocked", viewLocked)("imgRewardIconItem", imgRewardIconItem)("imgRewardIconBox", imgRewardIconBox);
    f("imgRewardIconMoney", imgRewardIconMoney)("imgRewardIconDiamond", imgRewardIconDiamond);
    f("textSubMilestone", textSubMilestone)("textMilestone", textMilestone)("viewGroup", viewGroup);
}

void UIPopupSubRewardItem::setData(const SubReward& row, bool flip) {
    // Only the address is kept, so the row must outlive this component's use of it. `show` passes
    // rows that live in the JsonData table.
    data = &row;
    textMilestone->setText(std::to_string(row.LevelSub));
    textSubMilestone->setText(Extends::toKMB(row.SubCount));
    for (Node* mirrored : {viewGroup.get(), &textSubMilestone->node(), viewClaimed.get(), viewLocked.get()}) {
        mirror(*mirrored, flip);
    }
    for (const Ref<Image>& icon : {imgRewardIconItem, imgRewardIconBox, imgRewardIconMoney, imgRewardIconDiamond}) {
        icon->setActive(false);
    }
    // A row shows one icon even if it pays several things: box first, then cash, diamonds and
    // items. A row with cash and an item that is no blind box shows the money icon.
    if (row.isBlindBox()) {
        imgRewardIconBox->setActive(true);
    } else if (row.RwCash > 0) {
        imgRewardIconMoney->setActive(true);
    } else if (row.RwDiamond > 0) {
        imgRewardIconDiamond->setActive(true);
    } else if (const Sprite* icon = firstItemIcon(row)) {
        imgRewardIconItem->setSprite(icon);
        imgRewardIconItem->setActive(true);
    }
}

Image* UIPopupSubRewardItem::shownIcon() const {
    for (const Ref<Image>& icon : {imgRewardIconItem, imgRewardIconBox, imgRewardIconMoney, imgRewardIconDiamond}) {
        if (icon->isActive()) return icon.get();
    }
    return nullptr;
}

// Sets each view on or off from the new state alone, so nothing is left over from the state
// before. CLAIMED and REACHED share the lit star and the tier colour; they differ in the star's
// animation and in which of `viewCurrent` and `viewClaimed` is on.
void UIPopupSubRewardItem::setState(State newState) {
    state = newState;
    const bool normal = newState == State::NORMAL;
    if (newState == State::REACHED) animStarCurrent->crossFade("Scale");
    if (newState == State::CLAIMED) animStarCurrent->crossFade("NoScale");
    viewStarCurrent->setActive(!normal);
    viewCurrent->setActive(newState == State::REACHED);
    viewClaimed->setActive(newState == State::CLAIMED);
    viewStarNormal->setActive(normal);
    viewLocked->setActive(normal);
    imgFrame->color = normal ? kFrameNormal : colors::kWhite;
    textMilestone->color = normal ? colors::kWhite : kTierReached;
}

void UIPopupSubRewardBlindBox::fields(Fields& f) {
    f("viewBg", viewBg)("groupInfo", groupInfo)("textSubValue", textSubValue)("boxAnimation", boxAnimation);
    f("fxOpen", fxOpen)("fxShoot", fxShoot)("btnClaim", btnClaim);
}

void UIPopupSubRewardBlindBox::awake() {
    btnClaim->AddListener([this] { openBox(); });
}

void UIPopupSubRewardBlindBox::show(const SubReward& row) {
    // A routine left from an earlier opening would hide the box again at its end, and a delayed
    // call would set off a burst, so both are dropped before the box is reset.
    stopRoutines();
    cancelDelayedCalls();
    node().setActive(true);
    viewBg->setActive(true);
    groupInfo->setActive(true);
    textSubValue->setText(Extends::toKMB(row.SubCount));
    btnClaim->setInteractable(true);
    fxOpen->setActive(false);
    fxShoot->setActive(false);
    boxAnimation->crossFade("idle");
}

void UIPopupSubRewardBlindBox::openBox() {
    viewBg->setActive(false);
    groupInfo->setActive(false);
    btnClaim->setInteractable(false);
    // Cleared before the three timed calls are queued, because `vfx` uses it to tell the first
    // call from the other two.
    fxOpenPlay = false;
    boxAnimation->crossFade("open");
    for (const float at : kVfxTimes) callAfter(at, [this] { vfx(); });
    startRoutine(afterOpening());
}

// The first call plays the sound and `fxOpen`; the two after it play `fxShoot`.
void UIPopupSubRewardBlindBox::vfx() {
    if (!fxOpenPlay) audioManager().playSfx(kOpenSound);
    Node& burst = fxOpenPlay ? *fxShoot : *fxOpen;
    fxOpenPlay = true;
    // Switching the node off and on restarts an effect that is already active, as `fxShoot` is at
    // the third call.
    burst.setActive(false);
    burst.setActive(true);
}

Routine UIPopupSubRewardBlindBox::afterOpening() {
    co_await seconds(kRewardAfterOpen);
    // The popup answers this by showing the reward panel, while the box stays up for the second
    // wait.
    raise(EventSubRewardShow{});
    co_await seconds(kBoxHideAfterReward);
    node().setActive(false);
}

void UIPopupSubRewardRewardItem::fields(Fields& f) {
    f("myCanvasGroup", myCanvasGroup)("view", view)("imgIconItem", imgIconItem)("imgIconMoney", imgIconMoney)(
        "imgIconDiamond", imgIconDiamond);
    f("textQuantity", textQuantity);
}

void UIPopupSubRewardRewardItem::show(float delay) {
    CanvasGroup& group = *myCanvasGroup;
    // A pooled entry may still be moving from its last use, and old tweens would fight the new
    // ones. The starting values are set at once, not after `delay`, so the entry stays invisible
    // until its turn; the four tweens share one length and delay and so end together.
    view->killTweens();
    group.killTweens();
    view->setScale(0);
    view->setWorldPosition({0, kEntryStartHeight});
    view->angle = static_cast<float>(Random::integer(0, 359));
    group.alpha = 0;
    view->moveTo({0, 0}, kEntrySeconds).ease(Ease::InBounce).delay(delay);
    view->scaleTo(1, kEntrySeconds).ease(Ease::InBounce).delay(delay);
    view->rotateTo(0, kEntrySeconds).ease(Ease::InBounce).delay(delay);
    group.fadeTo(1, kEntrySeconds).ease(Ease::InBounce).delay(delay);
}

void UIPopupSubRewardReward::fields(Fields& f) {
    f("btnClaim", btnClaim)("btnClaimX2", btnClaimX2)("content", content)("items", items);
}

void UIPopupSubRewardReward::awake() {
    btnClaim->AddListener([this] { claim(1); });
    // The doubled claim runs from the ad's callback and not from the press itself, so the press
    // alone pays nothing.
    btnClaimX2->AddListener([this] { AdFunc::showRewarded(*this, "rv_x2_sub_reward", [this] { claim(2); }); });
}

// Returns the entry with its three icons off, since a pooled one may still show its last icon. The
// caller switches on the one it needs.
UIPopupSubRewardRewardItem& UIPopupSubRewardReward::addEntry(float delay, std::string_view text) {
    UIPopupSubRewardRewardItem& entry = Extends::obtain(items);
    for (const Ref<Image>& icon : {entry.imgIconItem, entry.imgIconMoney, entry.imgIconDiamond}) {
        icon->setActive(false);
    }
    entry.textQuantity->setText(text);
    entry.show(delay);
    return entry;
}

// Lists what the claimable milestone pays and starts the timed reveal. It must run before each
// claim, because it clears `paid_`, without which `claim` returns at once.
void UIPopupSubRewardReward::show() {
    stopRoutines();
    paid_ = false;
    content->setActive(false);
    btnClaim->setActive(false);
    Extends::freeAll(items);

    if (const SubReward* row = GameData::instance->userGroup.getClaimableSubReward()) {
        int entries = 0;
        if (row->RwCash > 0) {
            addEntry(0, "x" + Extends::toKMB(row->RwCash)).imgIconMoney->setActive(true);
            ++entries;
        }
        if (row->RwDiamond > 0) {
            addEntry(kEntryStagger * static_cast<float>(entries), "x" + Extends::toKMB(row->RwDiamond))
                .imgIconDiamond->setActive(true);
            ++entries;
        }
        for (const int position : row->RwItemArr) {
            const MergeItemData* item = mergeItemAt(position);
            if (!item) continue;
            // The count grows only for entries really added, so an unknown item leaves no gap in
            // the stagger. Cash, diamonds and one item start at 0, 0.2 and 0.4 seconds.
            UIPopupSubRewardRewardItem& entry = addEntry(kEntryStagger * static_cast<float>(entries++), "x1");
            entry.imgIconItem->setSprite(assetManager().getSprite(item->Icon));
            entry.imgIconItem->setActive(true);
        }
    }
    startRoutine(reveal());
}

Routine UIPopupSubRewardReward::reveal() {
    co_await seconds(kContentDelay);
    content->setActive(true);
    CanvasGroup& group = *content;
    group.alpha = 0;
    group.fadeTo(1, kContentFadeSeconds).ease(Ease::InSine);
    // Counted from the start of the fade, so the plain claim button appears 3 seconds after
    // `show`.
    co_await seconds(kClaimButtonDelay);
    btnClaim->setActive(true);
}

// Pays the milestone `multiple` times over, looking it up again rather than keeping the row that
// `show` listed.
void UIPopupSubRewardReward::claim(int multiple) {
    // An ad's answer may come after the plain claim, when the next milestone is already on show.
    if (std::exchange(paid_, true)) return;
    FirebaseTracking::logEvent("subReward_reward_claimed");
    GameData& data = *GameData::instance;
    if (const SubReward* row = data.userGroup.getClaimableSubReward()) {
        if (row->RwCash > 0) {
            // Widening `multiple` first keeps the product from being worked out in plain int.
            data.currency.add(Currency::Type::Money, std::int64_t{multiple} * row->RwCash);
            raise(EventCurrencyBlast{Currency::Type::Money});
        }
        if (row->RwDiamond > 0) {
            data.currency.add(Currency::Type::Diamond, std::int64_t{multiple} * row->RwDiamond);
            raise(EventCurrencyBlast{Currency::Type::Diamond});
        }
        bool anyItem = false;
        for (const int position : row->RwItemArr) {
            if (!mergeItemAt(position)) continue;
            anyItem = true;
            // Each call adds one item, so a doubled claim calls it twice.
            for (int copy = 0; copy < multiple; ++copy) data.userGroup.mergeGameGroup.addItemReward(position);
        }
        if (anyItem) {
            // Raised once for each entry on show that has an item icon, even when the claim is
            // doubled. The event carries the entry's own sprite and position.
            for (const Ref<UIPopupSubRewardRewardItem>& entry : items) {
                if (!Extends::isActive(entry) || !entry->imgIconItem->isActive()) continue;
                raise(EventItemRewarded{entry->imgIconItem->sprite(), entry->node().worldPosition()});
            }
        }
        // The level moves on before the save, so the payout and the claim are stored together, and
        // before EventSubRewardClaimed, whose handler looks for the next reward.
        data.userGroup.setSubClaimLevelValue(data.userGroup.subClaimLevelValue() + 1);
        data.save();
        // The doubled claim has had its rewarded ad, so only the plain one shows an interstitial.
        if (multiple <= 1) AdFunc::show(AdType::Interstitial, "inter_claim_subReward");
    }
    // Raised even if no claimable row was found, so that the popup still moves on or closes.
    raise(EventSubRewardClaimed{});
}

void UIPopupSubReward::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("scrollRect", scrollRect)("items", items)("rtSubProgress", rtSubProgress)("btnBack", btnBack);
    f("viewTree", viewTree)("viewBlindBox", viewBlindBox)("viewReward", viewReward)("fxHighlight", fxHighlight);
}

void UIPopupSubReward::initView() {
    subscribe<EventSubRewardShow>([this] {
        viewReward->setActive(true);
        viewReward->show();
    });
    subscribe<EventSubRewardClaimed>([this] { onClaimed(); });
}

void UIPopupSubReward::show() {
    UIBasePopup::show();
    FirebaseTracking::logEvent("subReward_popup_show");
    btnBack->AddListener([this] { back(); });

    Extends::freeAll(items);
    const auto& rows = JsonData::instance->subRw;
    Node& tree = scrollRect->content();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UIPopupSubRewardItem& row = Extends::obtain(items);
        row.node().setSiblingIndex(static_cast<int>(i));
        // The first row has index 0 and is not mirrored; the second, index 1, is.
        row.setData(rows[i], i % 2 == 1);
        row.setState(UIPopupSubRewardItem::State::NORMAL);
        // These heights must match those in `subToProgress`, or the bar would miss the rows. Three
        // rows stand at 290, 580 and 870 in a content 1160 high, which leaves one spacing above
        // the last.
        row.node().position.y = kSubRowSpacing * static_cast<float>(i + 1);
    }
    tree.setSize({tree.size().x, kSubRowSpacing * static_cast<float>(rows.size() + 1)});
    refreshView();
}

float UIPopupSubReward::subToProgress(float subscribers) const {
    std::vector<int> counts;
    for (const SubReward& row : JsonData::instance->subRw) counts.push_back(row.SubCount);
    return ringlight::subToProgress(counts, subscribers);
}

void UIPopupSubReward::refreshView() {
    GameData& data = *GameData::instance;
    data.currency.checkClaimableSubReward();
    viewTree->setActive(true);
    viewBlindBox->setActive(false);
    viewReward->setActive(false);
    fxHighlight->setActive(false);
    // Stays off until `onEndScroll` finds no target, so the button cannot close the popup halfway
    // through a reward.
    btnBack->setInteractable(false);

    const auto sub = data.currency.get(Currency::Type::Sub);
    Ref<UIPopupSubRewardItem> target;
    Ref<UIPopupSubRewardItem> fallback;
    for (const Ref<UIPopupSubRewardItem>& row : items) {
        if (!Extends::isActive(row)) continue;
        // Once a target is found, later rows are drawn as NORMAL even if their count is reached;
        // each gets its own pass. With 50 subscribers, rows at 10, 30, 40 and 60, and 10 already
        // claimed, 30 is the target, 10 the fallback, and 40 and 60 stay NORMAL. The target also
        // begins as CLAIMED and turns REACHED when the bar arrives.
        if (!target && sub >= row->reward()->SubCount) {
            row->setState(UIPopupSubRewardItem::State::CLAIMED);
            (row->reward()->isClaimeable() ? target : fallback) = row;
        } else {
            row->setState(UIPopupSubRewardItem::State::NORMAL);
        }
    }
    // A scroll or a highlight from the pass before must not carry on into this one.
    stopRoutines();
    startRoutine(scrollAndFill(static_cast<float>(sub), target, target ? target : fallback));
}

// Scrolls to a row and then moves the bar, and ends in `onEndScroll` whether or not the bar is
// tweened. The Refs are taken by value because a coroutine's reference parameters could dangle
// after its first wait.
Routine UIPopupSubReward::scrollAndFill(float sub, Ref<UIPopupSubRewardItem> target, Ref<UIPopupSubRewardItem> focus) {
    co_await nextFrame();
    Ref<UIPopupSubRewardItem> centred = focus;
    // With nothing reached yet there is no focus, and the first row in use is centred.
    for (auto row = items.begin(); !centred && row != items.end(); ++row) {
        if (Extends::isActive(*row)) centred = *row;
    }
    if (centred) {
        const float start = scrollRect->offset();
        const float end = scrollRect->offsetCentering(centred->node());
        for (float t = 0; t < 1;) {
            // The scroll takes two thirds of a second whatever the distance. It eases out: at t =
            // 0.5 it has covered 0.75 of the way. Capping t at 1 makes it land exactly on `end`.
            t = std::min(1.0f, t + kScrollSpeed * Time::delta());
            scrollRect->setOffset(start + (end - start) * (1 - (1 - t) * (1 - t)));
            if (t < 1) co_await nextFrame();
        }
    }

    // On the first pass of a run with nothing to claim, the bar starts at the present count and
    // does not climb. With a target it climbs from 0.
    if (lastSubValue <= 0 && !target) lastSubValue = sub;
    rtSubProgress->killTweens();
    rtSubProgress->setSize({rtSubProgress->size().x, subToProgress(lastSubValue)});
    const float from = lastSubValue;
    // The bar stops at the target's count, not at the player's, so that several reached milestones
    // are climbed to one at a time.
    const float to = target ? static_cast<float>(target->reward()->SubCount) : sub;
    // Stored before the tween starts, so the next pass sets out from here even if the tween is cut
    // short.
    lastSubValue = to;
    // From 10 to 12 takes 0.1 seconds; from 10 to 30 would take 1 second and is held to 0.25.
    const float duration = std::min((to - from) / kBarSubsPerSecond, kBarMaxSeconds);
    const Vec2 endSize{rtSubProgress->size().x, subToProgress(to)};
    if (duration <= kBarInstantSeconds) {
        rtSubProgress->setSize(endSize);
        onEndScroll(target.get());
    } else {
        rtSubProgress->sizeTo(endSize, duration).onComplete(*this, [this, target] { onEndScroll(target.get()); });
    }
}

void UIPopupSubReward::onEndScroll(UIPopupSubRewardItem* target) {
    if (!target) {
        btnBack->setInteractable(true);
        return;
    }
    FirebaseTracking::logEvent("subReward_reward_reached");
    if (!target->reward()->isClaimeable()) {
        target->setState(UIPopupSubRewardItem::State::CLAIMED);
        return;
    }
    target->setState(UIPopupSubRewardItem::State::REACHED);
    startRoutine(presentClaim(*target));
}

// Shows the highlight a quarter second after the bar arrives and the box 1.5 seconds later. The
// row is tested after each wait, and the routine ends if it is gone.
Routine UIPopupSubReward::presentClaim(Ref<UIPopupSubRewardItem> row) {
    co_await seconds(kHighlightDelay);
    if (!row) co_return;
    fxHighlight->setParent(row->node());
    // Placed after the change of parent, in world space, so the effect sits on the icon wherever
    // the row stands.
    if (const Image* icon = row->shownIcon()) fxHighlight->setWorldPosition(icon->node().worldPosition());
    fxHighlight->setScale(1);
    fxHighlight->setActive(true);
    co_await seconds(kBoxDelay);
    if (!row) co_return;
    viewTree->setActive(false);
    viewBlindBox->show(*row->reward());
}

void UIPopupSubReward::onClaimed() {
    GameData& data = *GameData::instance;
    // Brings `hasClaimableSubReward` up to date after the claim, before it is read below.
    data.currency.checkClaimableSubReward();
    if (data.currency.hasClaimableSubReward) {
        refreshView();
        return;
    }
    // The flag is set before the event goes out, so the tutorial is raised once and not after
    // later claims.
    if (!data.tutGroup.tutOpenSubTree.value()) {
        data.tutGroup.tutOpenSubTree.setValue(true);
        raise(EventShowTutSubTree{});
    }
    back();
}

}  // namespace ringlight::inline vantora
