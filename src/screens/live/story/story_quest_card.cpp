/*
 * Shows one story step as done, level-locked or for sale, and sells it. setData() repaints the
 * card from the row and the current game state, and is run again through refreshView() when the
 * money changes, and after a purchase. A tap pays first, then marks the step complete, saves, and
 * repaints.
 */
#include "screens/live/story/story_quest_card.h"

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "framework/assets/asset_manager.h"
#include "framework/util/extends.h"
#include "framework/util/pool.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr Color kUnaffordable{1, 0, 0, 1};
constexpr Color kAffordable = colors::kWhite;

const ComponentType<UIProgressStoryQuestCard> cardType;

Currency priceOf(const ProgressData& row) {
    return {Currency::Type::Money, row.SpendCash};
}

}  // namespace

void UIProgressStoryQuestCard::fields(Fields& f) {
    f("textName", textName)("textPrice", textPrice)("myButton", myButton)("iconHub", iconHub);
    f("priceHub", priceHub)("fxHighlight", fxHighlight)("viewLock", viewLock)("viewCurrency", viewCurrency);
    f.optional("viewTut", viewTut);
}

void UIProgressStoryQuestCard::start() {
    subscribe<EventCurrencyChange>([this](EventCurrencyChange change) {
        // Money can change before the first setData(), and refreshView() dereferences `data`.
        if (change.type == Currency::Type::Money && data && !isLocked) refreshView();
    });
    myButton->AddListener([this] { onClick(); });
    Extends::setActive(viewTut, false);
}

void UIProgressStoryQuestCard::setData(const ProgressData& row, bool reloadIcon) {
    const GameData& game = *GameData::instance;
    // Only the address is kept, so the row must outlive its use by the card.
    data = &row;
    priceHub->setActive(true);
    textName->setWrittenText(row.Name);
    viewLock->setActive(false);
    viewCurrency->setActive(true);
    fxHighlight->setActive(false);

    // Completion is tested before level, so a finished step reads DONE whatever the level. For a
    // row of Level 5, a player at 4 sees REQ. LV 5 and one at 5 sees the price.
    if (game.progressGroup.isQuestComplete(row)) {
        myButton->setInteractable(false);
        textPrice->setWrittenText("DONE");
        textPrice->color = kUnaffordable;
    } else if (game.userGroup.level() < row.Level) {
        myButton->setInteractable(false);
        textPrice->setWrittenText(fmt::format("REQ. LV {0}", row.Level));
        textPrice->color = kAffordable;
        viewCurrency->setActive(false);
    } else {
        // Too little money turns the price red but leaves the button on; purchase() in onClick()
        // is what refuses the sale.
        myButton->setInteractable(true);
        textPrice->setText(Extends::toKMB(row.SpendCash));
        const bool affordable = game.currency.canPurchase(priceOf(row));
        textPrice->color = affordable ? kAffordable : kUnaffordable;
        fxHighlight->setActive(affordable);
    }

    if (reloadIcon && !row.Icon.empty()) {
        for (const auto& child : iconHub->children()) child->destroy();
        Node& icon = iconHub->addChild(row.Icon);
        Image& image = icon.add<Image>();
        image.setSprite(assetManager().getSprite(row.Icon));
        image.fit = true;
        icon.setSize(iconHub->size());
    }
    isLocked = false;
}

void UIProgressStoryQuestCard::onClick() {
    GameData& game = *GameData::instance;
    // Bought already: the card is on its way to "DONE", and a second payment would skip a chapter.
    if (!data || game.progressGroup.isQuestComplete(*data)) return;
    if (!game.currency.purchase(priceOf(*data))) return;
    const ProgressData& row = *data;
    game.progressGroup.complete(row);
    // Saved after both the payment and the completion, so that the save holds the two together.
    game.save();
    setData(row, false);
}

}  // namespace ringlight::inline vantora
