/*
 * Parses figure XML and keeps each loaded figure, by name, for the rest of the run. load fetches
 * the text and parse runs the three readers over it in turn. The rig has to be read first, because
 * skins refer to its slots and pictures by number.
 */
#include "engine/figure/figure_data.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/figure/figure_reader.h"

namespace ringlight {

FigureData FigureData::parse(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    const pugi::xml_node root = document.document_element();
    // The readers look children up by tag and would pass over a misspelt one.
    figure_reader::allowChildren(root, {"Rig", "Skin", "Pose", "Animation"});
    FigureData data;
    figure_reader::readRig(root, data);
    figure_reader::readSkins(root, data);
    figure_reader::readAnimations(root, data);
    return data;
}

std::shared_ptr<const FigureData> FigureData::load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const FigureData>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string entry = name + ".figure";
    const auto xml = Assets::read(entry);
    if (!xml) throw std::runtime_error(fmt::format("there is no figure \"{}\"", name));
    try {
        // The right side of an assignment is evaluated first, so a parse that throws leaves no
        // null entry behind and the next load tries again.
        return loaded[name] = std::make_shared<const FigureData>(parse(*xml));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", entry, error.what()));
    }
}

const Skin* FigureData::findSkin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

const Animation* FigureData::findAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

Skin FigureData::composeSkin(const std::vector<std::string>& names) const {
    Skin composed;
    for (const std::string& name : names) {
        // The base skin is not part of the result; Figure::setSkin puts it underneath.
        if (const Skin* skin = findSkin(name)) composed.add(*skin);
    }
    return composed;
}

}  // namespace ringlight
