// A note over whatever screen is up, for as long as the player's progress cannot be saved.
#pragma once

#include "engine/ui/group.h"

namespace ringlight {

/// Comes in while writes to the player's folder fail, and goes once one has worked again. Presses go through it.
class SavingNotice : public Component {
public:
    void fields(Fields& f) override { f("viewNotice", viewNotice); }

private:
    void start() override;
    void update() override;
    void show(bool shown);

    Ref<CanvasGroup> viewNotice;
    float restingY = 0;
    bool shown_ = false;
};

}  // namespace ringlight
