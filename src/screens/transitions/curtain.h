// The stage curtain: it closes on a stream day, and stands in for the wipe on the way back to the hub.
#pragma once

#include "engine/figure/figure.h"
#include "framework/views/ui_view.h"

namespace ringlight {

class UIViewCurtainTransistion : public UIPopup {
public:
    /// Lets the streamer wave goodbye, closes, and opens the level-up popup. It stays shut until `setLoading`.
    void showEndDay();
    /// Closes unless it is shut, runs the step and opens. A step that has not run yet is dropped.
    void setLoading(Action whileCovered);
    /// Closing it half-way would drop the level-up or the step, and strand the player.
    bool back() override { return false; }

    void fields(Fields& f) override;

private:
    Routine endDay();
    Routine load(Action whileCovered);
    void play(const std::string& animation);
    void drawShut();

    Ref<Figure> skeletonGraphic;
    std::string animOpen, animClose, animIdle;
    bool showingEndDay = false;
};

}  // namespace ringlight
