// The service through which the game is tuned after its release.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace ringlight {

class RemoteConfigService {
public:
    using Default = std::variant<bool, int, float>;
    using Done = std::function<void()>;

    enum class FetchStatus { Pending, Success, Failure };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        std::string failureReason;  ///< for the log; when throttled, it says until when
    };

    virtual ~RemoteConfigService() = default;

    virtual void setDefaults(std::map<std::string, Default> defaults, Done done) = 0;
    /// Asks the server, unless the last answer is younger than `cacheSeconds`. Calls back whatever the outcome.
    virtual void fetch(int cacheSeconds, Done done) = 0;
    /// Makes the fetched values the ones that are read.
    virtual void activate(Done done) = 0;
    virtual FetchInfo lastFetch() const = 0;

    virtual bool getBool(const std::string& key) const = 0;
    virtual std::int64_t getLong(const std::string& key) const = 0;
    virtual double getDouble(const std::string& key) const = 0;
};

}  // namespace ringlight
