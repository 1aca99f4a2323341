/*
 * Maps a tree of values onto the flat keys of a `DataSaver`. Key, saver, load, save and clear all
 * pass from a node down to its children. `save` moves only marked nodes into the map, and `commit`
 * stores the map. Without a saver, load and save return at once and the marks stay.
 */
#include "framework/data/fun_data.h"

#include <fmt/format.h>

#include "framework/data/save_text.h"

namespace ringlight {

FunData& FunData::add(std::unique_ptr<FunData> child) {
    // A child that already has children keyed them from its own empty key. `setKey` renames those
    // too: under parent "user", with child id 3, ".0" becomes "user.3.0".
    child->setKey(fmt::format("{}.{}", key, child->id));
    child->setDataSaver(saver);
    children_.push_back(std::move(child));
    // This overwrites the count that `load` read, so copy that first when rebuilding children from
    // it.
    lastChildCount = childCount();
    return *children_.back();
}

void FunData::setKey(std::string newKey) {
    key = std::move(newKey);
    for (const auto& child : children_) child->setKey(fmt::format("{}.{}", key, child->id));
}

void FunData::setDataSaver(DataSaver* newSaver) {
    saver = newSaver;
    for (const auto& child : children_) child->setDataSaver(newSaver);
}

void FunData::load() {
    if (!saver) return;
    fromSave(saver->get(key));
    for (const auto& child : children_) child->load();
}

void FunData::save() {
    if (!saver) return;
    if (dataChanged) {
        saver->set(key, toSave());
        dataChanged = false;
    }
    for (const auto& child : children_) child->save();
}

void FunData::commit() {
    if (saver) saver->commit();
}

void FunData::saveAndCommit() {
    save();
    commit();
}

void FunData::saveChange() {
    dataChanged = true;
    save();
}

void FunData::clearSave() {
    if (saver) saver->remove(key);
    for (const auto& child : children_) child->clearSave();
}

void FunData::clearChild() {
    // The keys have to go while the children still have their saver.
    clearSave();
    for (auto& child : children_) {
        child->setDataSaver(nullptr);
        retired_.push_back(std::move(child));
    }
    children_.clear();
    lastChildCount = 0;
    // `clearSave` also took out this node's own key; the mark makes the next save write it again.
    dataChanged = true;
}

void FunData::reportDamage() const {
    if (saver) saver->reportDamage(key);
}

std::string FunData::toSave() const {
    return SaveText::write(childCount());
}

void FunData::fromSave(std::string_view s) {
    lastChildCount = 0;
    if (s.empty() || SaveText::read(s, lastChildCount)) return;
    reportDamage();
    // Marked so that the next save replaces the unreadable text with the real child count.
    dataChanged = true;
}

}  // namespace ringlight
