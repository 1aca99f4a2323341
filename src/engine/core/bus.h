// The message bus. Any copyable struct is a message; listeners use `Object::subscribe`.
#pragma once

#include "engine/core/object.h"

namespace ringlight {

namespace Bus {
void deliver(std::type_index type, const void* message);
/// Frees the subscriptions that have ended. The stage calls it between frames.
void sweep();
}  // namespace Bus

/// Calls every handler of the message's type before it returns, in the order they subscribed.
template <class Message>
void raise(const Message& message) {
    Bus::deliver(typeid(Message), &message);
}

}  // namespace ringlight
