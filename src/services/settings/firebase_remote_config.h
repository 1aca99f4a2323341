// Fetches the remote configuration, in three tries at most, and copies it into the settings that the game reads.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"

namespace ringlight {

class FirebaseRemoteConfig : public Object {
public:
    static constexpr int MAX_COUNT_FAIL_FETCH = 3;
    static inline int countFailedFetch = 0;

    static FirebaseRemoteConfig& Instance();

    /// Registers the defaults and starts the fetch. The ad facade is told how it ends.
    void InitializeFirebase();

    bool isFirebaseInitialized = false;

private:
    void FetchDataAsync();
    void FetchComplete();
    void checkLastFetch();
    /// Runs a step of the fetch; an exception from the service counts as a failed try.
    void guarded(const std::function<void()>& step);
    void FailedByFetch(std::string_view reason);
    void ChangeConfigByFetch();
};

}  // namespace ringlight
