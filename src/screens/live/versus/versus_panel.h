// The band across the live screen during a versus battle: the guest, the time left and the viewers.
#pragma once

#include "engine/figure/figure.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"

namespace ringlight::inline vantora {

class UISceneHomePkHub : public Component {
public:
    /// No new invitation is timed while this shows.
    Ref<MyButton> hubInvitation;

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;

    void showBattle();
    void showInvitation();
    void placeGuest(Node& point);
    void keepDancing();
    void gatherViewers();
    void pokeGuest();

    Ref<Node> hubCooldown;
    Ref<Label> textRemainingTime, textViewerQuantity;
    Ref<Figure> pkCharacter;
    Ref<Button> btnPkCharacter;
    Ref<Node> viewChar, pointCharInvite, pointCharCD;
    bool pkCountingDown = false;
    int currentView = 0;
    /// Since the viewers last grew.
    float secondElasped = 0;
    float tNextDance = 0;
};

}  // namespace ringlight::inline vantora
