// The scene that opens a new chapter: she packs, the old home slides away, the new one slides in, and on to the hub.
#pragma once

#include "engine/effects/particles.h"
#include "engine/figure/figure.h"
#include "engine/graphics/label.h"

namespace ringlight::inline vantora_intro {

/// Plays itself as soon as it is made. The boxes appear one by one on the old home, which takes them along.
class IntroChapter2 : public Component {
public:
    void fields(Fields& f) override;

private:
    void start() override;
    Routine script();
    /// Shows the new home drawn for her chapter, or the first one drawn when hers has none of its own.
    void showNewHome(int chapter);

    Ref<Node> bg01, bg02;
    Ref<Figure> playerAnimation;
    std::vector<Ref<Node>> boxList;
    Ref<Particles> fxSmoke;
    /// The chapter's number and the name of her new home; the later chapters share the last scene's pictures.
    Ref<Label> textChapter, textRoom;
    /// The homes she may move to, each named `home` and its chapter (optional).
    std::vector<Ref<Node>> newHome;
};

/// The same scene over other pictures.
class IntroChapter3 : public IntroChapter2 {};

}  // namespace ringlight::inline vantora_intro
