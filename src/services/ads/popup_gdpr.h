// The question about personalised ads, asked once, on the first launch. Either answer starts the ads.
#pragma once

#include "engine/ui/button.h"

namespace ringlight {

class PopupGDPR : public Component {
public:
    void SetUp();

    void fields(Fields& f) override { f("btnAgree", btnAgree)("btnNoAgree", btnNoAgree); }

private:
    enum class Answer { Agreed = 1, Declined = 2 };

    void OnClickAgree() { answer(Answer::Agreed); }
    void OnClikNoAgree() { answer(Answer::Declined); }
    void answer(Answer given);

    Ref<Button> btnAgree;
    Ref<Button> btnNoAgree;
};

}  // namespace ringlight
