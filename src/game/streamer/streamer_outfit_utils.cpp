/*
 * Turns skin ids into one composed skin in three steps: ids become names in the order of `config`,
 * empty or bare names get their default and folder, and the body is added before the figure
 * receives the result. Both kinds of id list end in the same path.
 */
#include "game/streamer/streamer_outfit_utils.h"

#include "game/tables/json_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr std::string_view kBodySkin = "white_skin";
/// Everything worn on her hair is drawn in this slot; glasses and earrings have one of their own.
constexpr std::string_view kHairCoverSlot = "accessoryHead";

}  // namespace

void StreamerOutfitUtils::loadSkin(Figure& figure, const intArray& skinIds, bool cleanSkin) {
    buildSkin(figure, toSkins(skinIds), cleanSkin);
}

void StreamerOutfitUtils::loadSkin(Figure& figure, const std::vector<int>& skinIds, bool cleanSkin) {
    buildSkin(figure, toSkins(skinIds), cleanSkin);
}

std::vector<std::string> StreamerOutfitUtils::toSkins(const intArray& skinIds) {
    return toSkins(skinIds.listValues());
}

std::vector<std::string> StreamerOutfitUtils::toSkins(const std::vector<int>& skinIds) {
    std::vector<std::string> names;
    for (const SkinConfig& slot : config) {
        // Ids are placed by the number of the slot's type, names by its row in `config`: the hair
        // id at place 6 becomes name 3. A list too short for a slot counts as nothing worn.
        const auto place = static_cast<std::size_t>(slot.type);
        const SkinData* skin = place < skinIds.size() ? findById(JsonData::instance->skins, skinIds[place]) : nullptr;
        names.push_back(skin ? skin->Name : "");
    }
    return names;
}

void StreamerOutfitUtils::buildSkin(Figure& figure, const std::vector<std::string>& names, bool cleanSkin) {
    figure.setSkin(makeSkin(figure.data(), names, cleanSkin));
}

Skin StreamerOutfitUtils::makeSkin(const FigureData& data, std::vector<std::string> names, bool cleanSkin) {
    // Pads a short list so that every slot can be filled, and keeps extra names.
    names.resize(std::max(names.size(), config.size()));
    for (std::size_t i = 0; i < config.size(); ++i) {
        std::string& name = names[i];
        // An empty shoe slot becomes "Shoe/Origin_shoe" when clean and "Shoe/Starter_shoe"
        // otherwise. Accessories have no default and stay empty; a name that already has a folder
        // is left alone.
        if (name.empty()) name = cleanSkin ? config[i].defaultCleanSkinForm : config[i].defaultSkinForm;
        if (!name.empty() && name.find('/') == std::string::npos) name = fmt::format("{}/{}", config[i].skinCat, name);
    }
    // Added after the loop because the body skin belongs to no slot and takes no folder.
    names.emplace_back(kBodySkin);
    return data.composeSkin(names);
}

void StreamerOutfitUtils::uncoverHair(Figure& figure) {
    // Edits a copy and leaves the saved outfit alone, so the next loadSkin() puts the headwear
    // back.
    Skin skin = figure.skin();
    for (int slot : figure.data().rig.slotsNamed(kHairCoverSlot)) skin.leaveOut(slot);
    figure.setSkin(std::move(skin));
}

// Gives the row in `config`, not the number of the type: Top is 2 as a type but 5 here.
int StreamerOutfitUtils::getIdx(const MergeItemData& item) {
    const auto slot = std::ranges::find(config, item.equipType(), &SkinConfig::type);
    return slot == config.end() ? -1 : static_cast<int>(slot - config.begin());
}

}  // namespace ringlight::inline vantora
