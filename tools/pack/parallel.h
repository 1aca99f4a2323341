// Spreads independent pieces of work over the cores.
#pragma once

#include <cstddef>
#include <functional>

namespace ringlight::pack {

/// Calls `work` for 0 to `count` - 1 and waits. After an exception no more work is begun, and it is thrown from here.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace ringlight::pack
