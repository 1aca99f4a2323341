// A note over whatever screen is up: for as long as the player's progress cannot be saved, and for a while once
// damage has been found in what was saved, or a file beside the save could not be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/label.h"
#include "engine/ui/group.h"

namespace ringlight {

/// Comes in while writes to the player's folder fail, and goes once one has worked again. Damage found in the save,
/// and each file beside it that cannot be written, is told once, for a few seconds. Presses go through it.
class SavingNotice : public Component {
public:
    void fields(Fields& f) override { f("viewNotice", viewNotice)("textNotice", textNotice); }

private:
    void start() override;
    void update() override;
    /// What to say now, if anything.
    std::optional<std::string_view> news();
    /// Starts telling the next thing that is told for a while, if there is one.
    bool tellNext();
    void show(std::optional<std::string_view> text);

    Ref<CanvasGroup> viewNotice;
    Ref<Label> textNotice;
    float restingY = 0;
    std::optional<std::string> shown_;
    bool damageTold_ = false;
    std::string told_;
    float toldSecondsLeft_ = 0;
};

}  // namespace ringlight
