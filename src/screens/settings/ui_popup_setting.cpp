/*
 * Runs the two volume sliders, the page links and the OK button. Once connected, each change of a
 * slider resizes its fill bar and raises an EventAudioVolumeChange for its layer, so the popup
 * never touches the audio itself. The sliders get their values before they are connected, and the
 * fills are measured before they can shrink.
 */
#include "screens/settings/ui_popup_setting.h"

#include "engine/window/url.h"
#include "framework/core_events.h"
#include "framework/util/pool.h"
#include "services/settings/build_settings.h"

namespace ringlight::inline vantora {
namespace {
const ComponentType<UIPopupSetting> settingType;
}

void UIPopupSetting::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnOk", btnOk)("btnPrivacy", btnPrivacy)("btnTerm", btnTerm)("scrollSound", scrollSound);
    f("scrollMusic", scrollMusic)("rtProgressSound", rtProgressSound)("rtProgressMusic", rtProgressMusic);
    f.optional("btnOpenCheat", btnOpenCheat).optional("viewCheat", viewCheat);
}

void UIPopupSetting::initView() {
    // Set before anything listens, so that the start says nothing to the audio.
    scrollSound->setValue(1);
    scrollMusic->setValue(1);
    btnOk->AddListener([this] { back(); });
    btnPrivacy->AddListener([] { openUrl(BuildSettings::privacyUrl()); });
    btnTerm->AddListener([] { openUrl(BuildSettings::termsUrl()); });
    follow(*scrollSound, rtProgressSound, rtProgressSound->size(), AudioManager::SFX);
    follow(*scrollMusic, rtProgressMusic, rtProgressMusic->size(), AudioManager::MUSIC);
    Extends::setActive(btnOpenCheat, false);
    Extends::setActive(viewCheat, false);
}

// Takes the full size once, because the fill's current size shrinks with the volume: at 300 wide,
// 0.5 gives 150 and a later 1 gives 300 again.
void UIPopupSetting::follow(Slider& slider, Ref<Node> fill, Vec2 fullSize, AudioManager::Layer layer) {
    slider.onValueChanged = [fill, fullSize, layer](float volume) {
        if (fill) fill->setSize({fullSize.x * volume, fullSize.y});
        raise(EventAudioVolumeChange{layer, volume});
    };
}

}  // namespace ringlight::inline vantora
