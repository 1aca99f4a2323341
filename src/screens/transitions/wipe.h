// Covers the screen, runs a step while nothing can be seen, and uncovers it again.
#pragma once

#include "engine/graphics/image.h"
#include "framework/views/ui_view.h"

namespace ringlight {

class UIViewTransistion : public UIPopup {
public:
    /// Starts over; a step that has not run yet is dropped.
    void setLoading(Action whileCovered);
    /// Closing it half-way would drop the step and strand the player.
    bool back() override { return false; }

    void fields(Fields& f) override { f("imgFxTransition", imgFxTransition)("rtFxTransition", rtFxTransition); }

private:
    Routine wipe(Action whileCovered);

    Ref<Image> imgFxTransition;
    Ref<Node> rtFxTransition;
};

}  // namespace ringlight
