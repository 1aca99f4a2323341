/*
 * Presents a newly merged item, or the completed set when that item was the last one missing.
 * setData picks one of the two faces and makes the buttons usable again. A single item is claimed
 * by a routine that flies its icon to the wardrobe button and then leaves, while a full set can
 * open the showcase popup or simply be closed.
 */
#include "screens/merge_popups/merge_unlock_popup.h"

#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "screens/merge_popups/full_set_popup.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kFlightSeconds = 0.45f;
// Shorter than the flight, so the icon has reached its small size before it lands.
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShrunkScale = 0.25f;
/// From the click to the voice line and the exit, when the flight is over.
constexpr float kClaimSeconds = 0.65f;
constexpr std::array kPraise{"006_Sofancy", "007_sopretty"};

const ComponentType<UIPopupMergeUnlockItem> unlockPopupType;

std::string playerLevel() {
    return std::to_string(GameData::instance->userGroup.level());
}

}  // namespace

void UIPopupMergeUnlockItem::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textHeader", textHeader)("textItemName", textItemName)("textTapIncome", textTapIncome);
    f("textPassIncome", textPassIncome)("imgIcon", imgIcon)("imgIconFullSet", imgIconFullSet)("imgFlyIcon", imgFlyIcon);
    f("viewBonus", viewBonus)("fxWad", fxWad)("btnClaim", btnClaim)("btnShow", btnShow)("btnClose", btnClose);
}

void UIPopupMergeUnlockItem::initView() {
    btnClaim->AddListener([this] {
        // Locked before the routine starts, so that a second click cannot run another claim
        // alongside it.
        lockButtons();
        startRoutine(claim());
    });
    btnClose->AddListener([this] {
        lockButtons();
        back();
    });
    btnShow->AddListener([this] {
        lockButtons();
        if (isFullSetUnlocked) {
            openShowcase();
        } else {
            startRoutine(claim());
        }
    });
}

UIPopupMergeUnlockItem& UIPopupMergeUnlockItem::setData(EquipItemType type, int level) {
    itemType = type;
    setLevel = level;
    // Read from the saved merge state, so the new item must already be recorded there when setData
    // is called.
    isFullSetUnlocked = GameData::instance->userGroup.mergeGameGroup.isFullUnlocked(level);

    btnShow->setActive(isFullSetUnlocked);
    btnClose->setActive(isFullSetUnlocked);
    imgIconFullSet->setActive(isFullSetUnlocked);
    btnClaim->setActive(!isFullSetUnlocked);
    viewBonus->setActive(!isFullSetUnlocked);
    imgIcon->setActive(!isFullSetUnlocked);
    // Undoes lockButtons from an earlier showing; without it a reused popup would not respond.
    for (const auto& button : {btnShow, btnClose, btnClaim}) button->setInteractable(true);

    if (isFullSetUnlocked) {
        textHeader->setWrittenText("Full Set Unlocked");
        textItemName->setText("");
        FirebaseTracking::logEvent("fullset_unlock",
                                   {{"level", playerLevel()}, {"outfitlevel", std::to_string(level)}});
        raise(EventShowFullSetPopupShow{level});
    } else {
        textHeader->setWrittenText("new item unlocked");
        if (const MergeItemData* item = getMergeItemData(type, level)) {
            if (const Sprite* icon = assetManager().getSprite(item->Icon)) {
                // The flying copy gets the same sprite and size, so it can take off from the icon
                // without a visible change.
                for (const auto& image : {imgIcon, imgFlyIcon}) {
                    image->setSprite(icon);
                    image->setNativeSize();
                }
            }
            textItemName->setWrittenText(item->Name);
            textTapIncome->setText(item->BonusClickIncomePercentage());
            textPassIncome->setText(item->BonusPassIncomePercentage());
        }
    }
    // An earlier claim leaves the flying icon at a quarter of its size and the effect switched on,
    // so both are put back here.
    imgFlyIcon->setActive(false);
    imgFlyIcon->node().setScale(1);
    fxWad->setActive(false);
    return *this;
}

void UIPopupMergeUnlockItem::lockButtons() {
    for (const auto& button : {btnShow, btnClaim, btnClose}) button->setInteractable(false);
}

Routine UIPopupMergeUnlockItem::claim() {
    if (btnGotoWadrobe) {
        // Read once at the start: the flight and the effect both use this point, even if the
        // button moves meanwhile.
        const Vec2 wardrobe = btnGotoWadrobe->node().worldPosition();
        Node& flier = imgFlyIcon->node();
        flier.setActive(true);
        flier.killTweens();
        flier.setWorldPosition(imgIcon->node().worldPosition());
        flier.moveToWorld(wardrobe, kFlightSeconds).ease(Ease::InSine);
        flier.scaleTo(kShrunkScale, kShrinkSeconds);
        co_await seconds(kFlightSeconds);
        flier.setActive(false);
        fxWad->setWorldPosition(wardrobe);
        fxWad->setActive(true);
        // Waits out the remaining 0.2 seconds, 0.65 less the 0.45 of the flight, so the voice line
        // comes at the same moment as in the branch without a wardrobe button.
        co_await seconds(kClaimSeconds - kFlightSeconds);
    } else {
        co_await seconds(kClaimSeconds);
    }
    audioManager().playSfx(Extends::random(kPraise));
    back();
}

void UIPopupMergeUnlockItem::openShowcase() {
    FirebaseTracking::logEvent("fullset_showcase_start", {{"level", playerLevel()}});
    // The level and the position are copied before close(), so that nothing after it depends on
    // the state of a popup that has gone.
    const int level = setLevel;
    const Vec2 wardrobe = btnGotoWadrobe ? btnGotoWadrobe->node().worldPosition() : Vec2{0};
    close();
    uiManager().showPopup<UIPopupFullSet>().setData(level, wardrobe);
}

void UIPopupMergeUnlockItem::close() {
    // Raised whichever face was shown, whereas setData raises the matching show event only for a
    // full set. Listeners must therefore accept a hide with no show before it.
    raise(EventShowFullSetPopupHide{});
    UIBasePopup::close();
}

}  // namespace ringlight::inline vantora
