// Carries the stand-ins' answers. It counts frames, so it goes on behind an ad and while time is scaled to nothing.
#pragma once

#include <map>
#include <thread>

#include "engine/scene/component.h"

namespace ringlight::StandIns {

class Courier : public Component {
public:
    static inline Ref<Courier> instance;

    /// Does a stand-in's own work on the main thread, unless `owner` has gone by then.
    static void after(int frames, const Object& owner, Action work);

    /// Calls one of the game's callbacks, if it is set, soon and after those sent before it.
    template <class... Parameters, class... Arguments>
    static void send(const std::function<void(Parameters...)>& callback, Arguments... arguments) {
        if (callback && instance) instance->outbox_.push_back([=] { callback(arguments...); });
    }

private:
    void update() override;
    void lateUpdate() override { messenger_ = {}; }

    std::multimap<std::uint64_t, Action> workByFrame_;
    std::vector<Action> outbox_;
    /// Runs beside the frame's updates and is joined before the frame ends, so a run still replays exactly.
    std::jthread messenger_;
};

}  // namespace ringlight::StandIns
