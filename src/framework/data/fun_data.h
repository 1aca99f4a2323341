// A node of the saved tree. Its key is its parent's key, a dot and its id; a plain node is a group of others.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/data_saver.h"

namespace ringlight {

/// A group declares its children as members, in the order in which they load: `intF& level = add<intF>(0, 1);`.
/// A tree with no saver is a scratch copy: it holds values and writes nowhere.
class FunData {
public:
    explicit FunData(int id) : id(id) {}
    virtual ~FunData() = default;
    FunData(const FunData&) = delete;
    FunData& operator=(const FunData&) = delete;

    /// Builds a child from `arguments`, the first of which is its id. Adding writes nothing.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    FunData& add(std::unique_ptr<FunData> child);

    int childCount() const { return static_cast<int>(children_.size()); }
    const std::vector<std::unique_ptr<FunData>>& getChilds() const { return children_; }

    /// Null when no child has that id.
    template <class T = FunData>
    T* getById(int childId) const {
        for (const auto& child : children_) {
            if (child->id == childId) return &dynamic_cast<T&>(*child);
        }
        return nullptr;
    }
    template <class T = FunData>
    T& getByIndex(int index) const {
        return dynamic_cast<T&>(*children_.at(index));
    }

    void setKey(std::string newKey);
    void setDataSaver(DataSaver* newSaver);

    /// Reads this node from the map, then its children.
    virtual void load();
    /// Writes the changed nodes of this subtree into the map.
    void save();
    /// Stores the whole map, whichever node is asked.
    void commit();
    void saveAndCommit();

    /// Takes the keys of this subtree out of the map.
    void clearSave();
    void clearChild();

    /// For a stored text that does not parse or names nothing.
    void reportDamage() const;

    const int id;
    std::string key;
    DataSaver* saver = nullptr;
    int lastChildCount = 0;
    bool dataChanged = false;

protected:
    virtual std::string toSave() const;
    virtual void fromSave(std::string_view s);

    /// Marks this node and writes it.
    void saveChange();

private:
    std::vector<std::unique_ptr<FunData>> children_;
    /// Cleared children live on, detached, since a screen that is open may still be showing one.
    std::vector<std::unique_ptr<FunData>> retired_;
};

}  // namespace ringlight
