// Two short cut-scenes that the story keeps ready but no mode opens: a date that ends in bowling, and a bare step to
// the hub.
#pragma once

#include "engine/figure/figure.h"

namespace ringlight::inline vantora_intro {

/// He keeps her waiting for her phone, then sulks; she gets cross, and they go bowling.
class IntroDatingBowling : public Component {
public:
    void fields(Fields& f) override { f("girl", girl)("boy", boy); }

private:
    void start() override { startRoutine(script()); }
    Routine script();

    Ref<Figure> girl, boy;
};

/// Goes straight on to the hub.
class IntroNextChapter : public Component {
private:
    void start() override { startRoutine(script()); }
    static Routine script();
};

}  // namespace ringlight::inline vantora_intro
