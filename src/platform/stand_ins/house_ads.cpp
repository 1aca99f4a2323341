/*
 * Shows the placeholder ads. A HouseCard suspends the game, counts down on unscaled time, and on
 * closing pays any reward, resumes the game and reports the close, in that order. A HouseStrip
 * leaves the game running and only shows or hides its view as its loaded and wanted flags change.
 */
#include "platform/stand_ins/house_ads.h"

#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight {
namespace {

const ComponentType<HouseCard> type;

constexpr float kEarlyCloseSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFromScale = 0.8f;
constexpr float kRayDegreesPerSecond = 16;
constexpr float kRockDegrees = 3;
constexpr float kRockRate = 4;

Node& instantiateFor(AdFormat format) {
    static const std::map<AdFormat, const char*> kTemplates{
        {AdFormat::Rewarded, "HouseRewarded"},         {AdFormat::Interstitial, "HouseInterstitial"},
        {AdFormat::AppOpen, "HouseAppOpen"},           {AdFormat::Banner, "HouseBanner"},
        {AdFormat::MediumRectangle, "HouseRectangle"},
    };
    return Templates::instantiate(kTemplates.at(format), Stage::root());
}

}  // namespace

// Only Empty withholds ads. With FailDisplay they still load, and the failure comes when one is
// shown.
bool StandIns::adsFill() {
    return behaviour().ads != Ads::Empty;
}

bool HouseCard::show(AdFormat format, Action rewarded, Action closed) {
    // A card suspends the stage, so this also refuses a second card while one is up.
    if (StandIns::behaviour().ads == StandIns::Ads::FailDisplay || Stage::isSuspended()) return false;
    Node& node = instantiateFor(format);
    // Without this the card would stand still along with the game it suspends, and its countdown
    // would never end.
    node.runsWhileSuspended = true;
    HouseCard& card = *node.get<HouseCard>();
    card.rewarded_ = std::move(rewarded);
    card.closed_ = std::move(closed);
    Stage::setSuspended(true);
    return true;
}

void HouseCard::fields(Fields& f) {
    f("btnClose", btnClose)("txtCountdown", txtCountdown)("viewCard", viewCard)("imgPicture", imgPicture);
    f("imgRays", imgRays)("seconds", seconds_)("rewards", rewards_);
}

void HouseCard::start() {
    btnClose->setOnClick([this] { close(); });
    animate();
}

void HouseCard::update() {
    age_ += Time::unscaledDelta();
    // At 0.5 s a card of the default 2 s has not run out, so this way of closing earns no reward.
    const bool impatient = StandIns::behaviour().ads == StandIns::Ads::CloseEarly && age_ >= kEarlyCloseSeconds;
    if (age_ >= seconds_ || impatient || Input::devices().back) return close();
    animate();
}

// By hand, since tweens stand still with the game.
void HouseCard::animate() {
    // Rounded up, so with 2 s to run it reads 2 until one second is left, then 1; update() closes
    // the card before a 0 could appear.
    txtCountdown->setText(fmt::format("{:.0f}", std::ceil(seconds_ - age_)));
    viewCard->setScale(std::lerp(kPopFromScale, 1.0f, eased(Ease::OutBack, std::min(age_ / kPopSeconds, 1.0f))));
    imgPicture->angle = kRockDegrees * std::sin(age_ * kRockRate);
    imgRays->angle = -kRayDegreesPerSecond * age_;
}

void HouseCard::close() {
    // A click and the countdown may both ask to close; the second finds the node doomed, so the
    // callbacks run once.
    if (node().isDoomed()) return;
    node().destroy();
    // Closing by button or back at 1.9 s of 2 pays nothing.
    if (rewards_ && age_ >= seconds_) rewarded_();
    // A real network reports the return to the app before the close.
    Stage::setSuspended(false);
    closed_();
}

HouseStrip::~HouseStrip() {
    // The view hangs under the stage root, not under this object, so it would otherwise stay on
    // screen.
    if (view_) view_->destroy();
}

void HouseStrip::setLoaded() {
    loaded_ = true;
    refresh();
}

void HouseStrip::setWanted(bool wanted) {
    wanted_ = wanted;
    refresh();
}

void HouseStrip::refresh() {
    // The view is made the first time it is to be seen, and from then on only switched on and off.
    if (!view_ && isShowing()) view_ = instantiateFor(format_);
    if (view_) view_->setActive(isShowing());
}

}  // namespace ringlight
