/*
 * Throws std::logic_error when an empty or expired Ref is dereferenced.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace ringlight {

void throwEmptyRef() {
    throw std::logic_error("used a handle that is empty or whose object has been destroyed");
}

}  // namespace ringlight
