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

    Ref<Node> bg01, bg02;
    Ref<Figure> playerAnimation;
    std::vector<Ref<Node>> boxList;
    Ref<Particles> fxSmoke;
    /// The chapter's number and the name of her new home; the later chapters share the last scene's pictures.
    Ref<Label> textChapter, textRoom;
    /// The homes she may move to, each named `home` and the chapter that brings her there (optional). The homes she
    /// may leave are the same drawings under the same names: she leaves the one the chapter before brought her to.
    std::vector<Ref<Node>> oldHome, newHome;
};

/// The same scene over other pictures.
class IntroChapter3 : public IntroChapter2 {};

}  // namespace ringlight::inline vantora_intro
