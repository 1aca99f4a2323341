/*
 * Sets a label's text from `localizationGetter`, once when enabled and again at each language
 * message, and opens the link found under a click.
 */
#include "framework/controls/text_components.h"

#include "engine/core/run_state.h"
#include "engine/graphics/label.h"
#include "engine/window/url.h"
#include "framework/core_events.h"

namespace ringlight {
namespace {
const ComponentType<UILocalization, LinkHandlerForTMPText> types;
}

void UILocalization::refreshView() {
    auto* textView = node().get<Label>();
    // Without a label or a getter the present text stays.
    if (textView && localizationGetter) textView->setText(localizationGetter(*this, key));
}

void UILocalization::onEnable() {
    subscribe<CoreEvents::EventLanguageChange>([this] { refreshView(); });
    // Language messages are missed while disabled, so the text is brought up to date here.
    refreshView();
}

void UILocalization::onDisable() {
    unsubscribe<CoreEvents::EventLanguageChange>();
}

void LinkHandlerForTMPText::onClick(Vec2 point) {
    auto* label = node().get<Label>();
    // A click that hits no link gives no address and opens nothing.
    if (const auto address = label ? label->linkAt(point) : std::nullopt) openUrl(*address);
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(UILocalization::localizationGetter);

}  // namespace ringlight
