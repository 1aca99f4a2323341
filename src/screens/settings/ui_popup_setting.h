// The volume of the sounds and of the music, and the links to the privacy page and the terms.
#pragma once

#include "engine/ui/slider.h"
#include "framework/audio/audio_manager.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupSetting : public UIBasePopup {
public:
    void fields(Fields& f) override;

private:
    void initView() override;
    void follow(Slider& slider, Ref<Node> fill, Vec2 fullSize, AudioManager::Layer layer);

    Ref<MyButton> btnOk, btnPrivacy, btnTerm;
    Ref<Slider> scrollSound, scrollMusic;
    Ref<Node> rtProgressSound, rtProgressMusic;
    Ref<Node> btnOpenCheat, viewCheat;
};

}  // namespace ringlight::inline vantora
