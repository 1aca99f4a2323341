// Plays named states of keyframed tracks on the nodes below it.
#pragma once

#include "engine/effects/node_track.h"
#include "engine/scene/component.h"

namespace ringlight {

/// <Animator defaultState="idle">
///   <State name="idle"/>
///   <State name="use" next="idle"><Track node="can" angle=".1: -20 OutBack, .3: 0" scale=".1: 1.2 .8, .3: 1"/></State>
///   <Image name="can" sprite="…"/>
/// </Animator>
///
/// A track moves `pos`, `x`, `y`, `scale`, `angle`, `alpha`, `sprite` or `active` of its `node` (the animator's own
/// if it names none), starting from the template's value, to which it returns when the state is left. An ease belongs
/// to the move that ends at its key; without one the track's `ease` holds, or else InOutSine.
/// A state lasts until its last key, or for its `length`; then it may `loop`, go on to `next`, or else holds still.
class Animator final : public Component {
public:
    /// Entered whenever the animator is enabled with no state asked for.
    std::string defaultState;

    /// Changes at once. A looping state that is playing runs on; any other starts again. Throws on an unknown name.
    void crossFade(std::string_view state);
    /// Empty if there is none.
    std::string_view currentState() const;

    void fields(Fields& f) override { f("defaultState", defaultState).copied(states_); }
    bool readElement(const pugi::xml_node& element) override;
    void onLoaded() override;

private:
    struct State {
        std::string name;
        std::string next;
        bool loop = false;
        float length = 0;
        std::vector<NodeTrack> tracks;
    };

    void onEnable() override;
    void onDisable() override { leave(); }
    void update() override;

    const State& stateNamed(std::string_view name) const;
    void leave();
    void pose() const;

    std::vector<State> states_;
    const State* current_ = nullptr;
    float time_ = 0;
};

}  // namespace ringlight
