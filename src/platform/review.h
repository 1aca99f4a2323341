// The store's prompt for a review, shown without leaving the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ringlight {

class ReviewService {
public:
    /// The store's permission to show the prompt once.
    struct ReviewInfo {
        std::string token;
    };

    virtual ~ReviewService() = default;

    /// Answers with nothing on an error.
    virtual void requestFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void launchFlow(const ReviewInfo& info, std::function<void(bool succeeded)> done) = 0;
};

}  // namespace ringlight
