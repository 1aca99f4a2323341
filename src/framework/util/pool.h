// Pools of reusable items, and activation that forgives a missing object. An item is a node or a component.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/templates/templates.h"

namespace ringlight {

/// Its first item comes from the template; the others are copies of that one.
template <class T>
using Pool = std::vector<Ref<T>>;

namespace Extends {

template <class T>
bool isActive(const Ref<T>& item) {
    return item && item->isActive();
}

template <class T>
void setActive(const Ref<T>& item, bool active) {
    if (item) item->setActive(active);
}

/// Activates and returns the first inactive item, or else a new copy, placed under `parent` or beside its original.
template <class T>
T& obtain(Pool<T>& pool, Node* parent = nullptr) {
    T* original = nullptr;
    for (const Ref<T>& item : pool) {
        if (!item) continue;
        if (!original) original = item.get();
        if (item->isActive()) continue;
        T& free = *item;
        free.setActive(true);
        return free;
    }
    if (!original) throw std::logic_error("a pool has no item left to copy");

    if constexpr (std::is_same_v<T, Node>) {
        return *pool.emplace_back(Templates::clone(*original, parent ? *parent : *original->parent()));
    } else {
        Node& copy = Templates::clone(original->node(), parent ? *parent : *original->node().parent());
        return *pool.emplace_back(copy.get<T>());
    }
}

template <class T>
void freeAll(const Pool<T>& pool) {
    for (const Ref<T>& item : pool) setActive(item, false);
}

}  // namespace Extends

}  // namespace ringlight
