// The slots of an outfit, six of which are the categories of the merge game.
#pragma once

#include <array>
#include <string_view>

namespace ringlight {

/// The numbers are in the save: they place the worn skins and name the boards.
enum class EquipItemType { Empty, FullSet, Top, Bot, Shoes, Accessories, Hair, Makeup, Face, Eyes, Mouth };

inline constexpr std::array kMergeCategories{EquipItemType::Top,         EquipItemType::Bot,  EquipItemType::Shoes,
                                             EquipItemType::Accessories, EquipItemType::Hair, EquipItemType::Makeup};

inline constexpr auto kEquipItemTypeNames = std::to_array<std::string_view>(
    {"Empty", "FullSet", "Top", "Bot", "Shoes", "Accessories", "Hair", "Makeup", "Face", "Eyes", "Mouth"});

constexpr std::string_view nameOf(EquipItemType type) {
    return kEquipItemTypeNames.at(static_cast<std::size_t>(type));
}

/// `Empty` for a text that names no slot.
constexpr EquipItemType equipItemTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEquipItemTypeNames.size(); ++i) {
        if (kEquipItemTypeNames[i] == name) return static_cast<EquipItemType>(i);
    }
    return EquipItemType::Empty;
}

}  // namespace ringlight
