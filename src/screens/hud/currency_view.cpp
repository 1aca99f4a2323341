/*
 * Draws the counters of the top bar and keeps them current. A view subscribes once, on awake, then
 * redraws when it is enabled and when its own currency changes. Both steps are virtual, so the
 * subclasses add their own events and drawing. The level viewer replaces the base drawing
 * altogether, so it neither pops nor records lasValue.
 */
#include "screens/hud/currency_view.h"

#include <fmt/format.h>

#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopReturnDelay = 0.2f;

const ComponentType<CurrencyView, CurrencySubViewer, LevelProgressViewer> types;

}  // namespace

void parseValue(std::string_view text, Currency::Type& type) {
    parseEnum(text, type, {"Sub", "Money", "Diamond", "Exp", "Ticket"});
}

void CurrencyView::fields(Fields& f) {
    f("type", type)
        .optional("imgProgress", imgProgress)
        .optional("textValue", textValue)
        .optional("myButton", myButton);
}

void CurrencyView::regGameEvent() {
    subscribe<EventCurrencyChange>([this](EventCurrencyChange change) {
        if (change.type == type) updateView();
    });
}

void CurrencyView::updateView() {
    if (!textValue) return;
    const std::int64_t amount = GameData::instance->currency.get(type);
    textValue->setText(Extends::toKMB(amount));
    // Only growth pops: 500 to 650 does, 650 to 600 does not. The starting -1 keeps the first
    // drawing still.
    if (lasValue >= 0 && lasValue < amount && type != Currency::Type::Exp) popText();
    lasValue = amount;
}

void CurrencyView::popText() {
    Node& text = textValue->node();
    text.killTweens();
    text.scaleTo(kPopScale, kPopSeconds).from(1.0f).ease(Ease::OutSine);
    // The return starts at 0.2 s, just before the swell ends at 0.25 s, and the whole pop is over
    // after 0.45 s.
    text.scaleTo(1, kPopSeconds).delay(kPopReturnDelay).ease(Ease::InSine);
}

void CurrencySubViewer::regGameEvent() {
    CurrencyView::regGameEvent();
    subscribe<EventShowTutSubTree>([this] { softTutorial().showTutAt(node().worldPosition()); });
}

void CurrencySubViewer::updateView() {
    CurrencyView::updateView();
    if (imgProgress) imgProgress->setFill(0);
}

void LevelProgressViewer::fields(Fields& f) {
    CurrencyView::fields(f);
    f("viewNormal", viewNormal).optional("btnLevelUp", btnLevelUp).optional("textTimer", textTimer);
}

void LevelProgressViewer::regGameEvent() {
    CurrencyView::regGameEvent();
    // The level is no currency, so its change needs an event of its own.
    subscribe<EventLevelUp>([this] { updateView(); });
}

void LevelProgressViewer::updateView() {
    const int level = GameData::instance->userGroup.level();
    const auto exp = static_cast<float>(GameData::instance->currency.get(Currency::Type::Exp));
    const auto totalExp = static_cast<float>(LevelInfo::totalExp(level));

    textValue->setWrittenText(fmt::format("LEVEL {0}", level));
    Extends::setActive(btnLevelUp, false);
    viewNormal->setActive(true);
    if (myButton) myButton->setInteractable(true);
    // Both are floats, so the division keeps its fraction: 30 of 120 fills 0.25 and leaves 90 for
    // the timer.
    imgProgress->setFill(exp / totalExp);
    if (textTimer) textTimer->setText(Extends::formatTime(totalExp - exp));
}

}  // namespace ringlight
