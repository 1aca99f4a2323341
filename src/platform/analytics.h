// The two services that the game reports to: analytics for what the player does, attribution for what ads earn.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ringlight {

/// A named value of an analytics event: text, a whole number or a fraction.
struct Parameter {
    Parameter(std::string name, std::string_view text) : name(std::move(name)), value(std::string(text)) {}
    Parameter(std::string name, std::integral auto whole)
        : name(std::move(name)), value(static_cast<std::int64_t>(whole)) {}
    Parameter(std::string name, double fraction) : name(std::move(name)), value(fraction) {}

    bool operator==(const Parameter&) const = default;

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class AnalyticsService {
public:
    struct Consent {
        bool adStorage = false;
        bool analyticsStorage = false;
    };

    virtual ~AnalyticsService() = default;

    /// Answers with what keeps the service from running, if anything does.
    virtual void checkDependencies(std::function<void(std::optional<std::string> problem)> done) = 0;
    virtual void logEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setConsent(const Consent& consent) = 0;
};

class AttributionService {
public:
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double amount = 0;
        std::map<std::string, std::string> parameters;
    };

    virtual ~AttributionService() = default;

    /// What this service calls the mediation service in use.
    virtual std::string mediationNetworkId() const = 0;
    virtual void logAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace ringlight
