// The service that asks the player, where the law wants it, whether ads may be requested.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ringlight {

class ConsentService {
public:
    struct Request {
        bool underAgeOfConsent = false;
    };
    using Callback = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;

    virtual void update(const Request& request, Callback done) = 0;
    /// Answers when the form has been dismissed, or without showing it when none is needed.
    virtual void showFormIfRequired(Callback done) = 0;
    virtual bool canRequestAds() const = 0;
};

}  // namespace ringlight
