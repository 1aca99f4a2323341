// Turns a saved outfit into the skin of a figure, wherever the streamer is drawn.
#pragma once

#include <array>

#include "engine/figure/figure.h"
#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight::inline vantora {

class StreamerOutfitUtils {
public:
    struct SkinConfig {
        /// The folder of the slot's skins.
        std::string_view skinCat;
        EquipItemType type;
        /// What an empty slot wears, and what it wears in the washing games.
        std::string_view defaultSkinForm;
        std::string_view defaultCleanSkinForm;
    };

    static constexpr int TOTAL_CATEGORY = 6;
    /// Every list of skin names is in this order.
    static constexpr std::array<SkinConfig, TOTAL_CATEGORY> config{{
        {"Accessories", EquipItemType::Accessories, "", ""},
        {"Bottom", EquipItemType::Bot, "starter_bottom", "starter_bottom"},
        {"Face", EquipItemType::Makeup, "Origin_face", "Origin_face"},
        {"Hair", EquipItemType::Hair, "Origin_hair", "Origin_hair"},
        {"Shoe", EquipItemType::Shoes, "Starter_shoe", "Origin_shoe"},
        {"Top", EquipItemType::Top, "Starter_top", "Starter_top"},
    }};

    /// `skinIds` are placed by `EquipItemType`, as in `currentSkins`; the values of one serve as well.
    static void loadSkin(Figure& figure, const intArray& skinIds, bool cleanSkin);
    static void loadSkin(Figure& figure, const std::vector<int>& skinIds, bool cleanSkin);
    /// A slot whose id is no skin's gets an empty name.
    static std::vector<std::string> toSkins(const intArray& skinIds);
    static std::vector<std::string> toSkins(const std::vector<int>& skinIds);
    static void buildSkin(Figure& figure, const std::vector<std::string>& names, bool cleanSkin);
    /// Names past the sixth are worn over the outfit, and need their folder.
    static Skin makeSkin(const FigureData& data, std::vector<std::string> names, bool cleanSkin);
    /// Takes off whatever she wears on her hair (hats, bands, ears, sunglasses pushed up), for the salon.
    static void uncoverHair(Figure& figure);
    /// The item's place in `config`, or -1.
    static int getIdx(const MergeItemData& item);
};

}  // namespace ringlight::inline vantora
