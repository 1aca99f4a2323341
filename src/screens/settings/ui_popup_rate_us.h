// Asks for a rating out of five stars. A low one is only noted; a high one leads to the store's review prompt.
#pragma once

#include "engine/graphics/image.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupRateUs : public UIBasePopup {
public:
    static constexpr int kStars = 5;

    /// 0 is one star; a single star cannot be sent.
    void selectStar(int starIdx);
    void Rate();

    void fields(Fields& f) override;

private:
    void initView() override;
    void NormalRate();

    Ref<MyButton> btnRate, btnCancel, btnSelectStar;
    Pool<MyButton> poolStar;
    const Sprite* sStarYellow = nullptr;
    const Sprite* sStarGray = nullptr;
    std::vector<MyButton*> stars;
    int indexStat = kStars;
};

}  // namespace ringlight::inline vantora
