/*
 * Offers the next furniture quest and sells it. `setData` picks the quest, has the room preview it
 * and passes the resulting point to `fillPanel`, which places the panel and arms the buy button. A
 * purchase ends in `setData` again, so the panel moves straight on to the next quest. `data` holds
 * the quest on offer between filling the panel and the click.
 */
#include "screens/furniture/ui_scene_furniture.h"

#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/util/pool.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/furniture/room_view.h"
#include "screens/hub/ui_scene_menu.h"
#include "screens/tutorial/soft_tutorial.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight {
namespace {

constexpr Vec2 kHandDeviation{0, -0.5f};
/// Design pixels that the panel leaves free: the banner's strip below, the counters and the title above.
constexpr float kBannerHeight = 140;
constexpr float kTopBarHeight = 340;

/// Over its piece, but never under the banner or the counters, however low or high the piece stands.
Vec2 panelPlace(Vec2 world, Vec2 panelSize) {
    const float cameraY = Camera::main().node().worldPosition().y;
    const float halfScreen = Screen::designSize().y / 2;
    // Both limits are for the panel's centre, hence the half height. With a design height of 1920
    // and a panel 400 high, the centre may stand from 620 pixels below the camera to 420 above it.
    // `std::clamp` needs `lowest` not to exceed `highest`, so the panel may be at most the design
    // height less 480.
    const float lowest = cameraY + (-halfScreen + kBannerHeight + panelSize.y / 2) / kPixelsPerUnit;
    const float highest = cameraY + (halfScreen - kTopBarHeight - panelSize.y / 2) / kPixelsPerUnit;
    return {world.x, std::clamp(world.y, lowest, highest)};
}

const ComponentType<UISceneFurniture> furnitureType;

}  // namespace

void UISceneFurniture::fields(Fields& f) {
    f("btnBack", btnBack)("btnUpgrade", btnUpgrade)("viewUpgrade", viewUpgrade)("textName", textName);
    f("textCost", textCost)("fxFullUpgrade", fxFullUpgrade)("noteFull", noteFull).optional("backDrops", backDrops);
}

void UISceneFurniture::initView() {
    btnBack->AddListener([this] { goBack(); });
}

void UISceneFurniture::show() {
    fxFullUpgrade->setActive(false);
    noteFull->setActive(false);
    setData(false);
}

// `justUpgrade` matters once no quest is left: the effect goes with the purchase that finished the
// room, while a later visit shows the note alone.
void UISceneFurniture::setData(bool justUpgrade) {
    if (!RoomView::current()) {
        // Also clears `data`, so `purchase` has nothing to buy while there is no room.
        fillPanel(nullptr, {});
        return;
    }
    const ProgressData* quest = GameData::instance->progressGroup.getNextFurnitureQuest();
    if (!quest) {
        fxFullUpgrade->setActive(justUpgrade);
        noteFull->setActive(true);
    }
    // Called with a null quest too, which takes the last preview off the room.
    fillPanel(quest, RoomView::preview(quest));
}

void UISceneFurniture::fillPanel(const ProgressData* quest, Vec2 point) {
    data = quest;
    btnBack->setActive(true);
    if (!quest || quest->progressType != ProgressType::Furniture) {
        viewUpgrade->setActive(false);
        return;
    }
    viewUpgrade->setActive(true);
    viewUpgrade->setWorldPosition(panelPlace(point, viewUpgrade->size()));
    textName->setWrittenText(quest->Name);
    textCost->setText(Extends::toKMB(quest->SpendCash));

    const Currency& wallet = GameData::instance->currency;
    const Currency cost{Currency::Type::Money, quest->SpendCash};
    // The panel is filled again after each purchase, so without this the listeners would pile up
    // and one click would buy several times. It also leaves a button that is too dear with no
    // listener at all.
    btnUpgrade->RemoveAllListeners();
    const bool affordable = wallet.get(Currency::Type::Money) >= quest->SpendCash && wallet.canPurchase(cost);
    btnUpgrade->setInteractable(affordable);
    if (affordable) btnUpgrade->AddListener([this] { purchase(); });

    const FurnitureEntity* piece = GameData::instance->furnitureGroup.getFurnitureById(quest->FurnitureId);
    for (const Ref<Node>& backDrop : backDrops) {
        // Switches the others off in the same pass; if the piece is not found, all of them go off.
        backDrop->setActive(piece && piece->data->BackDrop == backDrop->name);
    }
    if (affordable) softTutorial().showTutAt(*btnUpgrade, kHandDeviation);
}

void UISceneFurniture::purchase() {
    GameData& game = *GameData::instance;
    // The payment comes first, and if it is refused nothing else has changed.
    if (!data || !game.currency.purchase({Currency::Type::Money, data->SpendCash})) return;
    game.increase(IDs::QUEST_UPGRADE_FURNITURE_X_TIME, 1);
    game.progressGroup.complete(*data);
    audioManager().playSfx("Upgrade_furniture");
    // Replaces `data` with the next quest, so everything that needs the one just bought has to
    // come before this.
    setData(true);
    FirebaseTracking::logEvent("upgrade_furniture");
    // Saved last, so the payment, the counter and the completed quest go into the same save.
    game.save();
}

void UISceneFurniture::goBack() {
    FirebaseTracking::logEvent(std::string("decor_back_") + (backToLive ? "live" : "home"),
                               {{"level", std::to_string(GameData::instance->userGroup.level())}});
    // The way back to the stream ends here and skips the steps below, which are for the hub.
    if (backToLive) {
        AdFunc::show(AdType::Interstitial, "inter_furniture_goto_live");
        raise(EventPlayGame{Game::LiveStream});
        return;
    }
    raise(EventStreamerVisible{true});
    // Without this the room behind the hub would go on showing a piece that has not been bought.
    RoomView::preview(nullptr);
    uiManager().setScene<UISceneMenu>();
    AdFunc::show(AdType::Interstitial, "inter_furniture_goto_main");
}

}  // namespace ringlight
