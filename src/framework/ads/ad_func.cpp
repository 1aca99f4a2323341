/*
 * Hands a request to the first adapter, in the order they were added, whose view of that type is
 * enabled and ready. The view keeps the callback and a weak hold on the asker until the provider
 * reports back. Updates run from the registry through the adapters to the views, where they time
 * the next load.
 */
#include "framework/ads/ad_func.h"

#include <stdexcept>
#include <utility>

#include "engine/core/run_state.h"

namespace ringlight {

void AdView::show(const Object& asker, AdAnswer answer, const std::string& eventName) {
    callback = std::move(answer);
    asker_ = asker.lifetime();
    if (isReady()) processShow(eventName);
}

void AdView::onShowCallback(bool success) {
    // Taken before it is called, since it may ask for another ad.
    const AdAnswer answer = std::exchange(callback, nullptr);
    if (!answer) return;
    // A destroyed asker gets no answer, yet a successful ad still reaches `onAdShow`.
    if (!asker_.expired()) answer(success);
    if (success && AdFunc::onAdShow) AdFunc::onAdShow(adType);
}

void AdView::onUpdate(float dt) {
    if (isLoading || isReady()) return;
    // The countdown stands still during a load, so the 15 seconds between tries run from the end
    // of the last load.
    nextLoadTime -= dt;
    if (nextLoadTime <= 0) startLoading();
}

void AdView::startLoading() {
    nextLoadTime = LOAD_TIME_INTERVAL;
    // The flag is set before the call, so a provider that finishes inside `processLoading` can
    // clear it. Set afterwards, it would stay true and block later loads.
    if (!std::exchange(isLoading, true)) processLoading();
}

void AdAdapter::add(AdType adType, std::unique_ptr<AdView> view) {
    const auto [entry, added] = views.try_emplace(adType, std::move(view));
    if (!added) throw std::logic_error("an ad adapter has two views of one type");
    // Has to precede the load, because a new view calls itself `AOA`.
    entry->second->adType = adType;
    entry->second->startLoading();
}

AdView* AdAdapter::getAd(AdType adType) const {
    const auto found = views.find(adType);
    return found == views.end() ? nullptr : found->second.get();
}

void AdAdapter::onUpdate(float dt) {
    for (const auto& [type, view] : views) view->onUpdate(dt);
}

bool AdFunc::show(AdType adType, const Object& asker, AdAnswer callback, const std::string& eventName) {
    for (const auto& adapter : adapters) {
        AdView* view = adapter->getAd(adType);
        if (!view || !view->enable || !view->isReady()) continue;
        view->show(asker, std::move(callback), eventName);
        return true;
    }
    return false;
}

bool AdFunc::show(AdType adType, const std::string& eventName) {
    // The temporary asker dies with this statement, which does not matter without a callback to
    // guard.
    return show(adType, Object{}, nullptr, eventName);
}

bool AdFunc::showRewarded(const Object& asker, const std::string& eventName, Action onReward) {
    // Drops a false answer.
    const auto onAnswer = [onReward = std::move(onReward)](bool earned) {
        if (earned) onReward();
    };
    return show(AdType::Reward, asker, onAnswer, eventName);
}

void AdFunc::setAdEnable(AdType adType, bool enable) {
    for (const auto& adapter : adapters) {
        if (AdView* view = adapter->getAd(adType)) view->setEnable(enable);
    }
}

void AdFunc::onUpdate(float dt) {
    for (const auto& adapter : adapters) adapter->onUpdate(dt);
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = [] {
    RunState::onRestart(AdFunc::init);
    return RunState::keep(AdFunc::onAdShow);
}();

}  // namespace ringlight
