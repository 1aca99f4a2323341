// Plays a list of animations one after another.
#pragma once

#include "engine/figure/figure.h"

namespace ringlight::inline vantora {

/// On track 0: at once if `force`, else after a short mix to rest. A single name loops. The last of several calls
/// `endCallBack` with false when it completes, if `owner` is still there. Returns the entry that plays now.
TrackEntry* addAnim(Figure& figure, Object& owner, std::function<void(bool)> endCallBack, bool force,
                    const std::vector<std::string>& names);

}  // namespace ringlight::inline vantora
