// The stand-ins for the two services that ask the player something: consent and review.
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/makers.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight::StandIns {
namespace {

class LocalConsent : public ConsentService {
public:
    void update(const Request& /*request*/, Callback done) override {
        // Leaves before `allowed_` is touched, so a failed update keeps the permission that was
        // there.
        if (behaviour().consent == Consent::UpdateFails) return Courier::send(done, "The consent update failed");
        // Overwrites an earlier answer. When a form is required, a player who has already agreed
        // is back to false after an update and is asked again.
        allowed_ = behaviour().consent == Consent::NotRequired;
        Courier::send(done, std::nullopt);
    }

    void showFormIfRequired(Callback done) override {
        if (behaviour().consent == Consent::FormFails) return Courier::send(done, "The consent form failed");
        // Permission is already there, so no form is made and the caller hears of success.
        if (allowed_) return Courier::send(done, std::nullopt);

        Node& form = Templates::instantiate("HouseConsentForm", Stage::root());
        // Each button gets its own copy of `allows` and `done`. The caller hears nothing until one
        // of the two is pressed.
        for (const bool allows : {true, false}) {
            form.find(allows ? "btnAgree" : "btnNoAgree")->get<Button>()->setOnClick([this, &form, allows, done] {
                allowed_ = allows;
                form.destroy();
                // A refusal is an answer and not an error, so both buttons report success;
                // `canRequestAds` tells them apart.
                Courier::send(done, std::nullopt);
            });
        }
    }

    bool canRequestAds() const override { return allowed_; }

private:
    bool allowed_ = false;
};

class LocalReview : public ReviewService {
public:
    void requestFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
        if (behaviour().review == Review::RequestFails) return Courier::send(done, std::nullopt);
        Courier::send(done, ReviewInfo{"local"});
    }

    void launchFlow(const ReviewInfo& /*info*/, std::function<void(bool)> done) override {
        // The behaviour is read anew here, so it may have changed since `requestFlow`, and every
        // value but `LaunchFails` gives true.
        Courier::send(done, behaviour().review != Review::LaunchFails);
    }
};

}  // namespace

std::unique_ptr<ConsentService> makeConsent() {
    return std::make_unique<LocalConsent>();
}

std::unique_ptr<ReviewService> makeReview() {
    return std::make_unique<LocalReview>();
}

}  // namespace ringlight::StandIns
