/*
 * Lets the player pick stars and sends the rating one of two ways. `selectStar` keeps the choice
 * in `indexStat`, counted from 0, and `Rate` reads it: a low one is recorded by `NormalRate`, a
 * high one starts the ReviewFlow, which runs on after the popup has left.
 */
#include "screens/settings/ui_popup_rate_us.h"

#include "game/state/game_data.h"
#include "screens/settings/review_flow.h"
#include "services/settings/config.h"

namespace ringlight::inline vantora {
namespace {

/// Up to three stars is a low rating, which stays with us.
constexpr int kLowestHighRating = 3;

const ComponentType<UIPopupRateUs> rateUsType;

}  // namespace

void UIPopupRateUs::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnRate", btnRate)("btnCancel", btnCancel)("btnSelectStar", btnSelectStar)("poolStar", poolStar);
    f("sStarYellow", sStarYellow)("sStarGray", sStarGray);
}

void UIPopupRateUs::initView() {
    btnCancel->AddListener([this] { back(); });
    btnRate->AddListener([this] { Rate(); });
    Extends::freeAll(poolStar);
    stars.clear();
    for (int i = 0; i < kStars; ++i) {
        MyButton& star = Extends::obtain(poolStar);
        star.AddListener([this, i] { selectStar(i); });
        stars.push_back(&star);
    }
    btnRate->setActive(true);
    btnCancel->setActive(true);
    // One past the last index, so all stars begin yellow and the rating begins as a high one. It
    // must follow the loop, since it paints the stars gathered there.
    selectStar(kStars);
}

void UIPopupRateUs::selectStar(int starIdx) {
    indexStat = starIdx;
    // With only the first star lit, this button takes the place of `btnRate`, so `Rate` can be
    // pressed from two stars up.
    btnSelectStar->setActive(starIdx < 1);
    btnRate->setActive(starIdx > 0);
    for (int k = 0; k < static_cast<int>(stars.size()); ++k) {
        stars[static_cast<std::size_t>(k)]->node().get<Image>()->setSprite(k <= starIdx ? sStarYellow : sStarGray);
    }
}

void UIPopupRateUs::Rate() {
    GameData::instance->tutGroup.tutRate.setValue(true);
    GameData::instance->save();
    if (indexStat < kLowestHighRating) {
        NormalRate();
    } else if (!ReviewFlow::isRunning()) {
        ReviewFlow::start();
        back();
    }
    btnCancel->setActive(false);
    btnRate->setActive(false);
}

void UIPopupRateUs::NormalRate() {
    Config::SetRate();
    Config::ActiveShowPopupRate();
    back();
}

}  // namespace ringlight::inline vantora
