// The cells of the merge board, and the items that fly between them.
#pragma once

#include "engine/effects/spring.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight::inline vantora {

/// What a cell holds: an item of a category and level, or nothing. A flying item is one of these too.
class MergeMakeupBaseCell : public Component {
public:
    enum class State { Normal, Pending, PendingMerge };

    State state = State::Normal;
    EquipItemType type = EquipItemType::Empty;
    int itemLevel = 0;
    const MergeItemData* myData = nullptr;
    /// Above 0 only for an ad item that will vanish.
    float lifeTime = 0;

    /// An item is on its way here, or the cell takes part in an auto-merge.
    bool isPending() const { return state != State::Normal; }
    bool hasItem() const { return type != EquipItemType::Empty; }
    bool isAdItem() const { return viewAd && viewAd->isActive(); }

    void setData(EquipItemType newType, int level, bool isAd);
    void setData(const MergeMakeupBaseCell& other);
    void resetCell();

    /// The kick that an item gets when it arrives.
    virtual void onFocus() {}
    virtual void updateView();

    Ref<Image> imgItemIcon;

    void fields(Fields& f) override;

protected:
    using Component::onFocus;

private:
    Ref<Node> viewAd;
    /// The icons are drawn for the wardrobe; a cell shows them at this fraction of their size.
    float iconScale = 0.45f;
};

/// One of the fourteen places of the board.
class MergeMakeupCell : public MergeMakeupBaseCell {
public:
    /// Its place on the board, or -1 while it waits in the pool.
    int idx = -1;
    bool isC1 = false;
    Ref<Node> rtView;

    void setColor(bool c1);
    void setSelect(bool selected);
    void setEquipped(bool equipped);
    void levelUp();
    /// While its item is being dragged.
    void hideItem();
    bool canMergeWith(const MergeMakeupCell& other) const;
    bool canMergeWith(EquipItemType otherType, int level) const;
    /// Appends its index, category and level.
    void toSave(intArray& array) const;

    void onFocus() override;
    void updateView() override;

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void update() override;
    void updateEquipState();

    Ref<Image> imgBackground;
    Ref<Node> viewEquippedBg, viewEquippedTick, viewLevel;
    Ref<Label> textLevel;
    Ref<Spring> transformSpring;
    Color color01, color02, colorSelect;
};

}  // namespace ringlight::inline vantora
