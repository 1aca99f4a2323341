/*
 * Queues animations on track 0, the first either replacing what plays or waiting behind a mix to
 * the empty pose.
 */
#include "game/streamer/animation_chain.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kMixToRestSeconds = 0.25f;

}  // namespace

TrackEntry* addAnim(Figure& figure, Object& owner, std::function<void(bool)> endCallBack, bool force,
                    const std::vector<std::string>& names) {
    if (!force) figure.setEmptyAnimation(0, kMixToRestSeconds);
    const bool loop = names.size() == 1;
    TrackEntry* last = nullptr;
    for (const std::string& name : names) {
        // `last` is still null only for the first name, so `force` interrupts once and the rest
        // queue up.
        last = force && !last ? &figure.setAnimation(0, name, loop) : &figure.addAnimation(0, name, loop);
    }
    // The size test also covers an empty list, where `last` stays null.
    if (names.size() > 1 && endCallBack) last->onComplete(owner, [endCallBack] { endCallBack(false); });
    return figure.current();
}

}  // namespace ringlight::inline vantora
