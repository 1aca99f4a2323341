/*
 * Draws the game's outfits, icons, faces, animations and rooms onto contact sheets for a person to
 * look through. Each drawing function checks the filter, then asks `Pages` for one cell per
 * subject and fills it before asking for the next. Figures are built from a template, dressed and
 * posed, and only then placed by their feet or by their face. `Pages` writes a page when the next
 * subject finds it full, and the last one when it goes out of scope.
 */
#include "sheets/sheets.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/templates/templates.h"
#include "game/room/room.h"
#include "game/streamer/streamer_outfit_utils.h"
#include "game/tables/json_data.h"
#include "sheets/contact_sheet.h"

namespace ringlight::sheets {
namespace {

// The streamer's height at scale 1, by which a wanted height is divided: 5.6 units give a scale of
// 0.14.
constexpr float kStreamerHeight = 40;
/// Where the face lies above the head bone, at scale 1.
constexpr float kFaceAboveHead = 5.5f;

// Keeps one entry per slot, in the order of the configuration, and leaves it empty where there is
// no item or skin. Callers index the result by slot, so a missing garment must not shorten it.
// Level 0 leaves every slot empty, which is the starter outfit.
std::vector<std::string> outfitOfLevel(int level) {
    std::vector<std::string> names;
    for (const auto& slot : StreamerOutfitUtils::config) {
        const MergeItemData* item = level > 0 ? getMergeItemData(slot.type, level) : nullptr;
        names.push_back(item && item->skin ? item->skin->Name : "");
    }
    return names;
}

/// The streamer, her feet at the foot of the cell, dressed in the skins and posed at that time of the animation.
Figure& addFigure(Node& cell, float height, const std::vector<std::string>& skins, std::string_view animation,
                  float time) {
    const float scale = height / kStreamerHeight;
    Node& node = cell.addChild(Templates::build(R"(<Figure figure="streamer"/>)"));
    node.setScale(scale);
    Figure& figure = *node.get<Figure>();
    figure.setSkin(figure.data().composeSkin(skins));
    figure.setAnimation(0, animation, false);
    // The first frame of a strip has time 0; the small least value makes sure the figure is still
    // advanced into its animation.
    figure.advance(std::max(time, 0.001f));
    return figure;
}

// The skin is made from the figure's own data, so the figure has to exist first; it is built with
// no skins and dressed afterwards.
Figure& addDressed(Node& cell, float height, int level, std::string_view animation, float time) {
    Figure& figure = addFigure(cell, height, {}, animation, time);
    figure.setSkin(StreamerOutfitUtils::makeSkin(figure.data(), outfitOfLevel(level), false));
    return figure;
}

// A cell's origin is its middle. On a sheet of five rows a cell is 4.5 high, so the feet stand at
// -2.25 + 0.15 = -2.1.
void standInCell(Figure& figure, const ContactSheet& sheet) {
    figure.node().position.y = -sheet.cellSize().y / 2 + 0.15f;
}

/// Moves the figure so that her face is in the middle of the cell.
void faceInCell(Figure& figure) {
    // Call this after posing, since the head bone moves with the animation. At a height of 6.5 the
    // scale is 0.1625, which puts the face about 0.89 above the bone. Taking away the face's place
    // in the parent's coordinates brings it to the parent's origin, the middle of the cell.
    Node& node = figure.node();
    const Vec2 face = figure.boneWorldPosition("head") + Vec2{0, kFaceAboveHead * node.scale.y};
    node.position -= node.parent()->toLocal(face);
}

void addPicture(Node& cell, const ContactSheet& sheet, std::string_view sprite) {
    Image& image = cell.add<Image>();
    image.setSprite(Assets::findSprite(sprite));
    // A missing sprite stops the run with its name, where a blank cell could be overlooked.
    if (!image.sprite()) throw std::runtime_error(fmt::format("no sprite \"{}\"", sprite));
    image.fit = true;
    cell.setSize(sheet.cellSize() * 0.9f);
}

/// Writes each page once it is full, and the last one at the end.
class Pages {
public:
    // The request is kept by reference and must outlive the pages.
    Pages(const Request& request, std::string title, int columns, int rows)
        : request_(request), sheet_(std::move(title), columns, rows) {}
    ~Pages() { sheet_.write(request_.folder); }

    Node& next(std::string_view caption) {
        // A full page is written only when another cell is wanted, because the caller fills a cell
        // after getting it. For the same reason a returned node must not be used after the next
        // call.
        if (sheet_.full()) sheet_.write(request_.folder);
        return *sheet_.addCell(caption);
    }
    const ContactSheet& sheet() const { return sheet_; }

private:
    const Request& request_;
    ContactSheet sheet_;
};

/// By the first number within the name, then by the rest: "icon_set_2" before "icon_set_10", and each theme's
/// pictures together.
bool numberedLess(const std::string& a, const std::string& b) {
    // "icon_set_10" becomes (10, "icon_set_") and "icon_set_2" becomes (2, "icon_set_"). Names
    // without a digit get -1 and come first. What follows the number is not compared, so names
    // that differ only there count as equal and may come in either order.
    const auto key = [](const std::string& name) {
        const std::size_t digits = name.find_first_of("0123456789");
        return digits == std::string::npos ? std::pair{-1, name}
                                           : std::pair{std::stoi(name.substr(digits)), name.substr(0, digits)};
    };
    return key(a) < key(b);
}

const std::vector<std::string> kCast{"Cast/model",  "Cast/boy",      "Cast/baby3",  "Cast/friend",
                                     "Cast/Ferosk", "Cast/Tavrinex", "Cast/Halvorn"};

}  // namespace

void drawOutfits(const Request& request) {
    if (!request.wants("outfits")) return;
    Pages pages(request, "outfits", 6, 5);
    // Level 0, the starter outfit, is included, so there is one cell more than there are levels.
    for (int level = 0; level <= MAX_ITEM_LEVEL; ++level) {
        Node& cell = pages.next(level == 0 ? "starter" : fmt::format("level {}", level));
        standInCell(addDressed(cell, 4, level, "idle", 0.4f), pages.sheet());
    }
}

void drawMixes(const Request& request) {
    if (!request.wants("mixes")) return;
    // Poses that stretch the clothes most: arms up, a kick, a crouch, a turn.
    const std::pair<const char*, float> poses[]{
        {"dancing_3_2", 1.6f}, {"dancing_3_3", 0.8f},   {"happy", 0.5f}, {"pushed", 0.3f},         {"scary", 0.45f},
        {"dancing_3_1", 1.2f}, {"new_fullskin", 0.45f}, {"walk", 0.3f},  {"dancing_level2", 2.4f}, {"cry_idle", 0.5f},
    };
    Pages pages(request, "mixes", 6, 5);
    for (int mix = 0; mix < 30; ++mix) {
        // Each slot from a level of its own, so that every garment meets many others.
        std::vector<std::string> names;
        for (std::size_t slot = 0; slot < StreamerOutfitUtils::config.size(); ++slot) {
            // For mix 2, slots 0, 1 and 2 start from 10, 21 and 32. The remainder brings these
            // below the highest level, and the 1 added keeps them off level 0.
            const int level = 1 + (mix * 5 + static_cast<int>(slot) * 11) % MAX_ITEM_LEVEL;
            names.push_back(outfitOfLevel(level)[slot]);
        }
        // Ten poses serve thirty mixes, so mixes 1, 11 and 21 by their captions share one.
        const auto& [pose, time] = poses[mix % std::size(poses)];
        Figure& figure = addFigure(pages.next(fmt::format("mix {} {}", mix + 1, pose)), 4, {}, pose, time);
        figure.setSkin(StreamerOutfitUtils::makeSkin(figure.data(), names, false));
        standInCell(figure, pages.sheet());
    }
}

void drawIcons(const Request& request) {
    if (!request.wants("icons")) return;
    Pages pages(request, "icons", 10, 18);
    for (const EquipItemType category : kMergeCategories) {
        for (int level = 1; level <= MAX_ITEM_LEVEL; ++level) {
            // Unlike `outfitOfLevel`, this relies on every merge category having an item at each
            // level.
            const MergeItemData& item = *getMergeItemData(category, level);
            addPicture(pages.next(fmt::format("{} {}", item.Type, level)), pages.sheet(), item.Icon);
        }
    }
    for (const char* atlas : {"icons_set", "icons_theme", "avatars", "category_icons"}) {
        std::vector<std::string> names;
        // The names are copied, so that sorting leaves the atlas in its own order.
        for (const Sprite& sprite : Assets::findAtlas(atlas)->sprites) names.push_back(sprite.name);
        std::ranges::sort(names, numberedLess);
        for (const std::string& name : names) addPicture(pages.next(name), pages.sheet(), name);
    }
    for (const FurnitureData& piece : JsonData::instance->allFurniture) {
        // A piece of furniture may have several icons, and each gets a cell.
        for (const std::string& icon : piece.Icon) addPicture(pages.next(icon), pages.sheet(), icon);
    }
}

void drawCast(const Request& request) {
    if (!request.wants("cast")) return;
    Pages pages(request, "cast", 4, 3);
    standInCell(addDressed(pages.next("streamer"), 5.6f, 0, "idle", 0.4f), pages.sheet());
    standInCell(addDressed(pages.next("streamer, best"), 5.6f, MAX_ITEM_LEVEL, "talking", 0.6f), pages.sheet());
    for (const std::string& person : kCast) {
        standInCell(addFigure(pages.next(person), 5.6f, {"white_skin", person}, "idle", 0.4f), pages.sheet());
    }
    Figure& dressed = addFigure(pages.next("model, level 12"), 5.6f, {}, "idle", 0.4f);
    std::vector<std::string> outfit = outfitOfLevel(12);
    // This outfit goes to `composeSkin` directly and not through `makeSkin`, so its empty slots
    // are named here. The character's skin is put in front only afterwards, ahead of all the
    // garments.
    for (std::size_t slot = 0; slot < outfit.size(); ++slot) {
        if (outfit[slot].empty()) outfit[slot] = "none";
    }
    outfit.insert(outfit.begin(), "Cast/model");
    dressed.setSkin(dressed.data().composeSkin(outfit));
    standInCell(dressed, pages.sheet());
}

void drawFaces(const Request& request) {
    if (!request.wants("faces")) return;
    // A cell here is 1.8 wide and about 2.4 high, far less than a figure of 6.5, so the clip
    // leaves little more than the head.
    Pages pages(request, "faces", 6, 9);
    const std::pair<const char*, float> moods[]{
        {"idle", 0.4f},      {"happy", 0.5f},    {"sad_idle", 1.0f},         {"angry", 1.5f},
        {"scary_idle", .5f}, {"cry_idle", 0.5f}, {"sitting_eat_good", 0.6f}, {"love", 0.5f},
        {"talking", 0.3f},   {"laugh", 0.5f},
    };
    for (const auto& [mood, time] : moods) faceInCell(addDressed(pages.next(mood), 6.5f, 0, mood, time));
    Figure& blinking = addDressed(pages.next("blink"), 6.5f, 0, "idle", 0.4f);
    const Sprite* open = blinking.spriteIn("eyes");
    // Advances by sixtieths of a second until the eyes show another sprite than at the start. It
    // gives up after 720 steps, 12 seconds, and the cell then shows the eyes as they are. The face
    // is centred afterwards, as the head moves meanwhile.
    for (int frame = 0; frame < 60 * 12 && blinking.spriteIn("eyes") == open; ++frame) blinking.advance(1.0f / 60);
    faceInCell(blinking);
    for (int level = 1; level <= MAX_ITEM_LEVEL; ++level) {
        const MergeItemData& face = *getMergeItemData(EquipItemType::Makeup, level);
        const MergeItemData& hair = *getMergeItemData(EquipItemType::Hair, level);
        Figure& figure = addFigure(pages.next(fmt::format("face and hair {}", level)), 6.5f,
                                   {"white_skin", face.skin->Name, hair.skin->Name}, "idle", 0.4f);
        faceInCell(figure);
    }
    for (const char* dirt : {"Makeup/Dirty_makeup", "Makeup/Dirty_makeup_2"}) {
        faceInCell(addFigure(pages.next(dirt), 6.5f, {"white_skin", "Face/Origin_face", "Hair/Origin_hair", dirt},
                             "idle", 0.4f));
    }
    for (const std::string& person : kCast) {
        faceInCell(addFigure(pages.next(person), 6.5f, {"white_skin", person}, "talking", 0.3f));
    }
}

bool knowsFilter(const Request& request) {
    // The figure's data is loaded only for a filter that is neither empty nor the name of a sheet.
    return request.filter.empty() || std::ranges::find(kSheetNames, request.filter) != std::end(kSheetNames) ||
           FigureData::load("streamer")->animations.contains(request.filter);
}

void drawAnimations(const Request& request) {
    const auto& animations = FigureData::load("streamer")->animations;
    // An animation's name is tried before the sheets' names. Its sixteen frames fill one page of 4
    // by 4.
    if (animations.contains(request.filter)) {
        Pages pages(request, request.filter, 4, 4);
        const float length = animations.find(request.filter)->second.length;
        for (int frame = 0; frame < 16; ++frame) {
            // Dividing by 15 makes the sixteenth frame the very end: 3 seconds are shown in steps
            // of 0.2, from 0 to 3.
            const float time = length * static_cast<float>(frame) / 15;
            Node& cell = pages.next(fmt::format("{:.2f} s", time));
            standInCell(addDressed(cell, 5, 1 + frame % MAX_ITEM_LEVEL, request.filter, time), pages.sheet());
        }
        return;
    }
    if (!request.wants("animations")) return;
    // Ten frames, so that a dance of whole beats is not caught at the same point of each.
    constexpr int kFrames = 10;
    // As many columns as frames, so each animation fills exactly one row; the two have to change
    // together.
    Pages pages(request, "animations", kFrames, 8);
    int row = 0;
    for (const auto& [name, animation] : animations) {
        // Each row wears another outfit, so that every garment is seen moving.
        const int level = 1 + row++ % MAX_ITEM_LEVEL;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Here the end itself is left out: 3 seconds give 0, 0.3 and so on up to 2.7.
            const float time = animation.length * static_cast<float>(frame) / kFrames;
            Node& cell = pages.next(frame == 0 ? fmt::format("{} ({})", name, level) : fmt::format("{:.2f}", time));
            standInCell(addDressed(cell, 2.2f, level, name, time), pages.sheet());
        }
    }
}

void drawRooms(const Request& request) {
    if (!request.wants("rooms")) return;
    constexpr float kRoomScale = 0.48f;
    // Two columns put the bare and the complete room of a chapter side by side, two chapters to a
    // page.
    Pages pages(request, "rooms", 2, 2);
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        for (const bool complete : {false, true}) {
            const std::string name = fmt::format("Room{}", chapter);
            Node& cell = pages.next(fmt::format("{} {}", name, complete ? "complete, with her" : "bare"));
            Node& node = Templates::instantiate(name, cell);
            node.setScale(kRoomScale);
            for (const Ref<RoomItem>& item : node.get<Room>()->items) {
                // Levels count from zero, so an item with four views is complete at 3.
                item->setLevel(complete ? static_cast<int>(item->viewsByLevel.size()) - 1 : 0, false);
            }
            if (complete) {
                // She is a child of the room and shares its scale: 8.8 becomes about 4.2 on the
                // sheet, and her position is in the room's units. In chapter 1 she wears level 13.
                Figure& her = addDressed(node, 8.8f, 10 + chapter * 3, "dancing_level2", 0.4f);
                her.node().position = {-0.1f, -5.6f};
            }
        }
    }
}

}  // namespace ringlight::sheets
