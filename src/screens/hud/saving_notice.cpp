#include "screens/hud/saving_notice.h"

#include "engine/storage/preferences.h"

namespace ringlight {
namespace {

constexpr float kInSeconds = 0.4f;
constexpr float kOutSeconds = 0.5f;
/// It rises into place from this far below, out of the screen.
constexpr float kRisePixels = 140;

const ComponentType<SavingNotice> savingNoticeType;

}  // namespace

void SavingNotice::start() {
    restingY = viewNotice->node().position.y;
    viewNotice->node().setActive(false);
}

void SavingNotice::update() {
    const bool failing = Preferences::instance().isFailing();
    if (failing != shown_) show(failing);
}

void SavingNotice::show(bool shown) {
    shown_ = shown;
    Node& view = viewNotice->node();
    viewNotice->killTweens();
    view.killTweens();
    if (shown) {
        view.setActive(true);
        viewNotice->fadeTo(1, kInSeconds).from(0).ease(Ease::OutSine);
        view.moveToY(restingY, kInSeconds).from(restingY - kRisePixels).ease(Ease::OutBack);
    } else {
        viewNotice->fadeTo(0, kOutSeconds).ease(Ease::InSine).onComplete(*this, [this] {
            viewNotice->node().setActive(false);
        });
    }
}

}  // namespace ringlight
