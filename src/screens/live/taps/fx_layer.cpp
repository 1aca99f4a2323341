#include "screens/live/taps/fx_layer.h"

#include <array>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kRippleSeconds = 1;

/// A diamond won by a tap rises this far from where the tap landed.
constexpr float kDiamondRise = 250;
constexpr float kRiseSeconds = 1.35f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kTextFadeDelay = 1;
constexpr float kIconFadeDelay = 1.5f;
constexpr Color kQuantityColor = Color::hex(0xA84E7D);

constexpr float kAutoTapSeconds = 0.2f;
/// Automatic taps land in a square of this side, about the streamer.
constexpr float kAutoTapSpread = 500;
constexpr float kAutoTapOffset = -200;

/// The player's own taps pop, each at one of a few pitches so that a quick run of them does not drone. The
/// automatic taps stay quiet: they come five a second for as long as the boost lasts.
constexpr std::array kTapSounds{"Tap_stream_1", "Tap_stream_2", "Tap_stream_3"};

const ComponentType<FxClick, FxMoney, UISceneHomeFxLayer> fxTypes;

/// The trail is the livelier the more the streamer is carried by her viewers.
float trailAlpha() {
    const GameData& data = *GameData::instance;
    const float stamina = data.staminaGroup.progress();
    if (stamina > 0.75f || data.pkSecondsRemaining > 0) return 0.7f;
    if (stamina > 0.35f) return 0.3f;
    if (stamina > 0.05f) return 0.1f;
    return 0;
}

}  // namespace

void FxClick::play(Vec2 point) {
    node().position = point;
    lifeTime = kRippleSeconds;
    if (fx) fx->restart();
}

void FxClick::update() {
    if ((lifeTime -= Time::delta()) <= 0) setActive(false);
}

void FxMoney::play(Vec2 point, int quantity, float rise) {
    textQuantity->node().killTweens();
    textQuantity->killTweens();
    imgIcon->killTweens();
    node().killTweens();
    cancelDelayedCalls();

    fx->setActive(true);
    fx->color.a = trailAlpha();
    fx->restart();
    textQuantity->setText("+" + std::to_string(quantity));
    textQuantity->color = kQuantityColor;
    imgIcon->color = colors::kWhite;

    node().position = point;
    node().moveToY(point.y + rise, kRiseSeconds).ease(Ease::OutSine);
    textQuantity->fadeTo(0, kFadeSeconds).delay(kTextFadeDelay);
    imgIcon->fadeTo(0, kFadeSeconds).delay(kIconFadeDelay).onComplete(*this, [this] { setActive(false); });
    callAfter(kIconFadeDelay, [this] { fx->stop(); });
}

void FxMoney::giveWay() {
    if (!isActive()) return;
    textQuantity->killTweens();
    imgIcon->killTweens();
    cancelDelayedCalls();
    fx->stop();
    textQuantity->fadeTo(0, kFadeSeconds);
    imgIcon->fadeTo(0, kFadeSeconds).onComplete(*this, [this] { setActive(false); });
}

void UISceneHomeFxLayer::start() {
    for (const auto* pool : {&poolMoney, &poolDiamond}) Extends::freeAll(*pool);
    Extends::freeAll(poolFxClicks);
    incomeOrigin = poolMoney.front()->node().position;
    subscribe<EventMoneyBonusReceived>([this](EventMoneyBonusReceived bonus) { playIncome(bonus.quantity); });
}

void UISceneHomeFxLayer::playIncome(int quantity) {
    const bool battle = GameData::instance->pkSecondsRemaining > 0;
    const Vec2 from = battle ? battleIncome->position : incomeOrigin;
    const float top = (battle ? battleIncomeTop : incomeTop)->position.y;
    // The rise is short enough that last second's coin would still stand over this one as it fades.
    for (const Ref<FxMoney>& shown : poolMoney) {
        if (shown) shown->giveWay();
    }
    Extends::obtain(poolMoney).play(from, quantity, top - from.y);
}

void UISceneHomeFxLayer::update() {
    if (!GameData::instance) return;
    tapWherePressed();
    autoTap();
}

void UISceneHomeFxLayer::tapWherePressed() {
    if (!Input::pointerPressed()) return;
    const Vec2 world = Input::pointerWorld();
    if (PointerRouter::hitTestKept(world).node) return;
    // The first tap is what starts a stream earning.
    if (boolF& tapped = GameData::instance->tutGroup.tutTap; !tapped.value()) tapped.setValue(true);
    audioManager().playSfx(Extends::random(kTapSounds), true);
    tap(node().toLocal(world));
}

void UISceneHomeFxLayer::autoTap() {
    if (GameData::instance->autoTapSecondsRemaining <= 0 || uiManager().hasPopup()) return;
    autoTapSE += Time::delta();
    if (autoTapSE < kAutoTapSeconds) return;
    autoTapSE -= kAutoTapSeconds;
    tap({kAutoTapSpread * Random::number() + kAutoTapOffset, kAutoTapSpread * Random::number() + kAutoTapOffset});
}

void UISceneHomeFxLayer::tap(Vec2 point) {
    Extends::obtain(poolFxClicks).play(point);
    if (GameData::instance->tap()) Extends::obtain(poolDiamond).play(point, 1, kDiamondRise);
}

}  // namespace ringlight::inline vantora
