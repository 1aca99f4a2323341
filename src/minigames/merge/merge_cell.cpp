/*
 * Holds the item of a board cell or of a flying item, and draws it from `type` and `itemLevel`. A
 * change sets these fields first and then calls `updateView`, which finds the record and the icon;
 * the board cell's override adds the level badge and the equipped marks. Merge checks and saving
 * read the same fields, so they do not depend on what is drawn.
 */
#include "minigames/merge/merge_cell.h"

#include "framework/assets/asset_manager.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr Vec2 kFocusKick{5, 5};
constexpr float kLevelUpFadeSeconds = 0.5f;

const ComponentType<MergeMakeupBaseCell, MergeMakeupCell> cellTypes;

const MainCharSkinData& outfit() {
    return GameData::instance->userGroup.mainCharData.skinData;
}

}  // namespace

void MergeMakeupBaseCell::fields(Fields& f) {
    f("imgItemIcon", imgItemIcon).optional("viewAd", viewAd)("iconScale", iconScale);
}

void MergeMakeupBaseCell::setData(EquipItemType newType, int level, bool isAd) {
    type = newType;
    itemLevel = level;
    // The badge is also the flag that `isAdItem` reads, so it is set before `updateView`, where
    // the equipped marks depend on it.
    if (viewAd) viewAd->setActive(isAd);
    state = State::Normal;
    // Any countdown ends here, so a caller that wants one sets it after this call.
    lifeTime = 0;
    updateView();
}

void MergeMakeupBaseCell::setData(const MergeMakeupBaseCell& other) {
    setData(other.type, other.itemLevel, other.isAdItem());
}

void MergeMakeupBaseCell::resetCell() {
    state = State::Normal;
    myData = nullptr;
    type = EquipItemType::Empty;
    itemLevel = 0;
    lifeTime = 0;
    updateView();
}

void MergeMakeupBaseCell::updateView() {
    if (!hasItem()) {
        myData = nullptr;
        // An emptied cell must not go on counting as an ad item.
        if (viewAd) viewAd->setActive(false);
        imgItemIcon->setActive(false);
        return;
    }
    imgItemIcon->setActive(true);
    myData = getMergeItemData(type, itemLevel);
    // Without a record or a picture the icon keeps what it showed, rather than going blank.
    const Sprite* icon = myData ? assetManager().getSprite(myData->Icon) : nullptr;
    if (!icon) return;
    imgItemIcon->setSprite(icon);
    imgItemIcon->setNativeSize();
    imgItemIcon->node().setScale(iconScale);
}

void MergeMakeupCell::fields(Fields& f) {
    MergeMakeupBaseCell::fields(f);
    f("rtView", rtView)("imgBackground", imgBackground)("transformSpring", transformSpring);
    f("viewEquippedBg", viewEquippedBg)("viewEquippedTick", viewEquippedTick);
    f("viewLevel", viewLevel)("textLevel", textLevel);
    f("color01", color01)("color02", color02)("colorSelect", colorSelect);
}

void MergeMakeupCell::onEnable() {
    transformSpring->rest();
}

void MergeMakeupCell::update() {
    // At 0 no countdown runs, and the item stays for good.
    if (lifeTime <= 0) return;
    if ((lifeTime -= Time::delta()) <= 0) resetCell();
}

void MergeMakeupCell::setColor(bool c1) {
    isC1 = c1;
    imgBackground->color = c1 ? color01 : color02;
}

void MergeMakeupCell::setSelect(bool selected) {
    imgBackground->color = selected ? colorSelect : isC1 ? color01 : color02;
}

void MergeMakeupCell::updateView() {
    MergeMakeupBaseCell::updateView();
    updateEquipState();
    // The badge follows the record and not the item: an item without a record shows no level.
    viewLevel->setActive(myData != nullptr);
    if (myData) textLevel->setText(std::to_string(myData->Level));
}

void MergeMakeupCell::updateEquipState() {
    setEquipped(false);
    // Reads `myData`, so it has to run after the base `updateView` has looked it up.
    if (hasItem() && !isAdItem() && outfit().isEquipped(myData)) setEquipped(true);
}

void MergeMakeupCell::setEquipped(bool equipped) {
    const bool shown = equipped && !isAdItem();
    viewEquippedBg->setActive(shown);
    viewEquippedTick->setActive(shown);
}

void MergeMakeupCell::onFocus() {
    if (transformSpring) transformSpring->kickScale(kFocusKick);
}

void MergeMakeupCell::levelUp() {
    ++itemLevel;
    updateView();
    // A fade left from the level before would work against the new one.
    imgItemIcon->killTweens();
    imgItemIcon->fadeTo(1, kLevelUpFadeSeconds).from(0.0f).ease(Ease::OutSine);
}

void MergeMakeupCell::hideItem() {
    imgItemIcon->setActive(false);
    viewLevel->setActive(false);
}

bool MergeMakeupCell::canMergeWith(const MergeMakeupCell& other) const {
    return !other.isAdItem() && canMergeWith(other.type, other.itemLevel);
}

bool MergeMakeupCell::canMergeWith(EquipItemType otherType, int level) const {
    // Two items of level 3 in one category merge, but a pair at `MAX_ITEM_LEVEL` does not, as
    // there is no level above it.
    return !isAdItem() && type == otherType && itemLevel == level && level < MAX_ITEM_LEVEL;
}

void MergeMakeupCell::toSave(intArray& array) const {
    // The order is the one in which `readSavedBoard` takes a triple apart; the two must change
    // together.
    array.addValue(idx);
    array.addValue(static_cast<int>(type));
    array.addValue(itemLevel);
}

}  // namespace ringlight::inline vantora
