// What a figure file holds: a rig of bones and slots, its skins and its animations. See docs/figures.md.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figure/animation.h"
#include "engine/figure/rig.h"
#include "engine/figure/skin.h"

namespace ringlight {

struct FigureData {
    /// Throws std::runtime_error, naming the element at fault.
    static FigureData parse(std::string_view xml);
    /// The bundles' NAME.figure, shared by all who use it. Throws std::runtime_error if it is missing or faulty.
    static std::shared_ptr<const FigureData> load(const std::string& name);

    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    /// The named skins put on one over the other; a name that the figure does not have is skipped.
    Skin composeSkin(const std::vector<std::string>& names) const;

    Rig rig;
    /// The sprites that the rig itself names, worn under every skin.
    Skin baseSkin;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace ringlight
