#include "framework/controls/my_button.h"

#include "engine/core/run_state.h"
#include "framework/util/pool.h"

namespace ringlight {
namespace {
const ComponentType<MyButton, SimpleButton> types;
}

void MyButton::onLoaded() {
    button = node().get<Button>();
    if (!button) throw std::runtime_error("it needs a Button on its node");
    button->setOnClick([this] { click(); });
}

void MyButton::onEnable() {
    Extends::setActive(viewNotif, false);
}

void MyButton::unlink() {
    Extends::setActive(std::exchange(tutorialHand, nullptr), false);
}

void MyButton::click() {
    unlink();
    if (defaultOnclickAction) defaultOnclickAction(*this);
    // A copy, since the callback may replace itself.
    if (const Action callback = onClickCallback) callback();
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(MyButton::defaultOnclickAction);

}  // namespace ringlight
