/*
 * Keeps one list of handlers for each message type and walks it when a message is delivered.
 * Ending a subscription only marks its entry, so handlers may subscribe or unsubscribe during a
 * delivery. Bus::sweep frees marked entries and must not run inside a handler.
 */
#include "engine/core/bus.h"

#include <unordered_map>

#include "engine/core/owned_list.h"

namespace ringlight {
namespace {

using Handlers = OwnedList<std::function<void(const void*)>>;

std::unordered_map<std::type_index, Handlers>& handlersByType() {
    // Built on first use, so a subscription made during start-up finds it ready.
    static std::unordered_map<std::type_index, Handlers> handlers;
    return handlers;
}

}  // namespace

void Bus::deliver(std::type_index type, const void* message) {
    handlersByType()[type].forEach([message](Handlers::Entry& entry) { entry.work(message); });
}

void Bus::sweep() {
    for (auto& [type, handlers] : handlersByType()) handlers.sweep();
}

void Object::listen(std::type_index type, std::function<void(const void*)> handler) {
    handlersByType()[type].add(*this, std::move(handler));
}

void Object::stopListening(std::type_index type) {
    handlersByType()[type].endAllOf(*this);
}

void Object::unsubscribeAll() {
    for (auto& [type, handlers] : handlersByType()) handlers.endAllOf(*this);
}

}  // namespace ringlight
