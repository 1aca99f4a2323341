// The game switch: it runs the modes, and changes from one to the next behind a transition.
#pragma once

#include "engine/scene/component.h"
#include "game/game_events.h"

namespace ringlight {

class InGameLoader : public Component {
public:
    /// The mode's game object: the one of that name in the container, or else a new one in a new container.
    /// Whatever else the container holds is destroyed.
    Node& createGame(const std::string& name);
    /// Adds a further game object to the container.
    Node& addGame(const std::string& name);

    template <class T>
    T& createGame() {
        return *Ref(createGame(className<T>()).template get<T>());
    }
    template <class T>
    T& addGame() {
        return *Ref(addGame(className<T>()).template get<T>());
    }

    void fields(Fields& f) override { f("gameContainer", gameContainer); }

private:
    void start() override { onLoadDone(); }
    void onFocus(bool) override { save(); }
    void onDisable() override { save(); }

    void onLoadDone();
    void handleGameEvent(EventPlayGame e);
    void nextGame(EventPlayGame e);
    static void save();

    Ref<Node> gameContainer;
};

}  // namespace ringlight
