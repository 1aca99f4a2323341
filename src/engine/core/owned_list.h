// A list of work in progress whose entries end with their owners, and which may change while it is being walked.
#pragma once

#include <list>
#include <utility>

#include "engine/core/object.h"

namespace ringlight {

template <class Work>
class OwnedList {
public:
    struct Entry {
        Ref<Object> owner;
        Work work;
        bool ended = false;

        bool running() const { return !ended && owner; }
    };

    Entry& add(Object& owner, Work work) { return entries_.emplace_back(owner, std::move(work)); }

    void endAllOf(const Object& owner) {
        for (Entry& entry : entries_) {
            if (entry.owner == &owner) entry.ended = true;
        }
    }

    /// Visits the running entries in order; those added meanwhile wait for the next walk.
    template <class Visitor>
    void forEach(Visitor visit) {
        auto entry = entries_.begin();
        for (std::size_t left = entries_.size(); left > 0; --left, ++entry) {
            if (entry->running()) visit(*entry);
        }
    }

    /// Frees what has ended. Entries are only ever freed here, so it must not be called from inside one of them.
    void sweep() {
        entries_.remove_if([](const Entry& entry) { return !entry.running(); });
    }

private:
    std::list<Entry> entries_;
};

}  // namespace ringlight
