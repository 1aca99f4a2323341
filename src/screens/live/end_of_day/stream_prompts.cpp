/*
 * Pays out a stream that is cut short, and sends the player from one game mode to another. The end
 * prompt fixes its payout when it is shown, displays it, and pays that same amount once the end
 * button has closed the popup. Both prompts raise EventPlayGame only after dismiss() has
 * succeeded.
 */
#include "screens/live/end_of_day/stream_prompts.h"

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {
const ComponentType<UIPopupPromptEndLive, UIPopupNotifLiveStream> streamPromptTypes;
}

void UIPopupPromptEndLive::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textMoney", textMoney)("btnEnd", btnEnd)("btnContinue", btnContinue);
}

void UIPopupPromptEndLive::initView() {
    btnEnd->AddListener([this] { endStream(); });
    btnContinue->AddListener([this] { back(); });
}

void UIPopupPromptEndLive::show() {
    UIBasePopup::show();
    GameData& data = *GameData::instance;
    const auto secondsStreamed = static_cast<float>(data.currency.get(Currency::Type::Exp));
    // Exp serves as the count of seconds streamed: 90 at an income of 20 a second pays 1800. The
    // lower bound gives 1 when nothing has been earned yet.
    reward = std::max(1, Amount::round(secondsStreamed * static_cast<float>(data.moneyIncomePerSecond())));
    textMoney->setText(Extends::toKMB(reward));
}

void UIPopupPromptEndLive::endStream() {
    if (!dismiss()) return;
    GameData& data = *GameData::instance;
    FirebaseTracking::logEvent("end_liveStream", {{"level", std::to_string(data.userGroup.level())}});
    // The payout was stored by show(), so clearing Exp first does not reduce it.
    data.currency.set(Currency::Type::Exp, 0);
    data.currency.add(Currency::Type::Money, reward);
    if (!data.userGroup.getClaimableSubReward()) AdFunc::show(AdType::Interstitial, "inter_live_goto_main");
    raise(EventPlayGame{Game::Main});
}

void UIPopupNotifLiveStream::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnLiveStream", btnLiveStream);
}

void UIPopupNotifLiveStream::initView() {
    btnLiveStream->AddListener([this] {
        if (dismiss()) raise(EventPlayGame{Game::LiveStream});
    });
}

void UIPopupNotifLiveStream::show() {
    UIBasePopup::show();
    audioManager().playSfx("011_Letlivestream");
    GameData::instance->tutGroup.tutSpawn.setValue(true);
}

}  // namespace ringlight::inline vantora
