// A component's list of its fields. The one list serves to set them from a template, to bind them to nodes, and to
// carry them over to a copy.
#pragma once

#include <span>
#include <unordered_map>

#include "engine/scene/node.h"
#include "engine/templates/values.h"

namespace ringlight {

/// For each node and component of a copied subtree, its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

struct Field {
    std::string_view name;
    void* member = nullptr;
    void (*copy)(void* member, const void* original, const CopyMap& copies) = nullptr;
    /// Set for a value.
    void (*parse)(void* member, std::string_view text) = nullptr;
    /// Set for a reference or a list of them: takes the node if it has what the field wants, and says whether it did.
    bool (*bind)(void* member, Node& node) = nullptr;
    bool isList = false;
    bool isRequired = false;
};

class Fields {
public:
    /// A `Ref` or a vector of them is bound by name and must be found. Anything else is read from the attribute of
    /// that name through `parseValue`, and keeps its default without one.
    template <class T>
    Fields& operator()(std::string_view name, T& member) {
        list_.push_back(describe(name, member));
        return *this;
    }

    /// A reference, or a list of them, that a template may leave empty.
    template <class T>
    Fields& optional(std::string_view name, T& member) {
        (*this)(name, member).list_.back().isRequired = false;
        return *this;
    }

    /// Something that no attribute sets but that a copy takes over.
    template <class T>
    Fields& copied(T& member) {
        list_.push_back({.member = static_cast<void*>(&member), .copy = copyField<T>});
        return *this;
    }

    std::span<const Field> list() const { return list_; }

private:
    template <class T>
    static Field describe(std::string_view name, T& value) {
        const auto parse = [](void* member, std::string_view text) { parseValue(text, *static_cast<T*>(member)); };
        return {name, static_cast<void*>(&value), copyField<T>, parse};
    }

    template <class T>
    static Field describe(std::string_view name, Ref<T>& ref) {
        const auto bind = [](void* member, Node& node) { return !!(*static_cast<Ref<T>*>(member) = on<T>(node)); };
        return {name, &ref, copyField<Ref<T>>, nullptr, bind, false, true};
    }

    template <class T>
    static Field describe(std::string_view name, std::vector<Ref<T>>& refs) {
        const auto bind = [](void* member, Node& node) {
            T* found = on<T>(node);
            if (found) static_cast<std::vector<Ref<T>>*>(member)->emplace_back(found);
            return found != nullptr;
        };
        return {name, &refs, copyField<std::vector<Ref<T>>>, nullptr, bind, true, true};
    }

    template <class T>
    static T* on(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.get<T>();
        }
    }

    template <class T>
    static void copyField(void* member, const void* original, const CopyMap& copies) {
        redirect(*static_cast<T*>(member) = *static_cast<const T*>(original), copies);
    }

    /// Turns references into the copied subtree towards the copy.
    template <class T>
    static void redirect(T&, const CopyMap&) {}
    template <class T>
    static void redirect(Ref<T>& ref, const CopyMap& copies) {
        if (const auto copy = copies.find(ref.get()); copy != copies.end()) ref = static_cast<T*>(copy->second);
    }
    template <class T>
    static void redirect(std::vector<Ref<T>>& refs, const CopyMap& copies) {
        for (Ref<T>& ref : refs) redirect(ref, copies);
    }

    std::vector<Field> list_;
};

}  // namespace ringlight
