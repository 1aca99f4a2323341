// The ad registry: the one door through which screens ask for an ad. Providers plug in as adapters.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace ringlight {

/// Told whether the reward was earned, or whether the interstitial was shown. May be empty.
using AdAnswer = std::function<void(bool)>;

/// One format of one provider.
class AdView : public Object {
public:
    enum class AdType { AOA, Banner, Interstitial, Reward };

    static constexpr float LOAD_TIME_INTERVAL = 15;

    explicit AdView(std::string id) : adUnitId(std::move(id)) {}

    virtual void setEnable(bool enabled) { enable = enabled; }
    virtual void processLoading() = 0;
    virtual void processShow(const std::string& eventName) = 0;
    virtual bool isReady() const = 0;

    /// Replaces any request that is still unanswered.
    void show(const Object& asker, AdAnswer answer, const std::string& eventName);
    /// The provider's report. Only the first for each request is passed on.
    void onShowCallback(bool success);
    /// Loads again every so often while there is no ad and no load under way.
    void onUpdate(float dt);

    AdType adType = AdType::AOA;
    std::string adUnitId;
    bool enable = true;
    bool isLoading = false;  ///< for the provider to clear when its load has ended

private:
    friend class AdAdapter;

    void startLoading();

    float nextLoadTime = LOAD_TIME_INTERVAL;
    AdAnswer callback;
    std::weak_ptr<const void> asker_;
};

using AdType = AdView::AdType;

/// A provider: at most one view for each type.
class AdAdapter {
public:
    virtual ~AdAdapter() = default;

    /// Takes the view and starts its first load. Throws std::logic_error on a second view of one type.
    void add(AdType adType, std::unique_ptr<AdView> view);
    AdView* getAd(AdType adType) const;
    void onUpdate(float dt);

private:
    std::map<AdType, std::unique_ptr<AdView>> views;
};

class AdFunc {
public:
    /// Runs after an ad has succeeded for a request that had a callback.
    static inline std::function<void(AdType)> onAdShow;

    static void init() { adapters.clear(); }
    static void add(std::unique_ptr<AdAdapter> adAdapter) { adapters.push_back(std::move(adAdapter)); }

    /// Shows the first ready ad under the placement `eventName`; false, and no answer, when there is none.
    /// The callback is called once at most, and not at all if `asker` has been destroyed by then.
    static bool show(AdType adType, const Object& asker, AdAnswer callback, const std::string& eventName);
    /// The same for a caller that wants no answer.
    static bool show(AdType adType, const std::string& eventName);
    /// A rewarded ad for a caller that does nothing unless the reward is earned.
    static bool showRewarded(const Object& asker, const std::string& eventName, Action onReward);

    static void setAdEnable(AdType adType, bool enable);
    static void onUpdate(float dt);

private:
    static inline std::vector<std::unique_ptr<AdAdapter>> adapters;
};

}  // namespace ringlight
