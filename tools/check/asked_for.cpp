/*
 * Looks up fixed lists of names and returns a line of text for each lookup that fails. Animations,
 * skins and bones are sought in the figure `streamer`, while clips and templates are read as
 * bundle entries, so the bundles must be mounted before the call, as main does. The lists are
 * private to this file, and one function walks them in turn. A name is checked only if it stands
 * in one of these lists.
 */
#include "check/asked_for.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/figure/figure_data.h"

namespace ringlight {
namespace {

// clang-format off
const char* const kAnimations[]{
    // At rest and in talk.
    "idle", "idle1", "idle2", "idle_sad", "sad_idle", "streamer_confusing_idle", "talking", "wave_hand_1",
    "wave_hand_2", "angry", "laugh", "happy",
    // On the stream, by stamina, and on the merge board.
    "dancing_level0", "dancing_level1", "dancing_level2", "dancing_3_1", "dancing_3_2", "dancing_3_3", "mix_click_1",
    "mix_click_2", "mix_click_3", "mix_click_4",
    // The stream's cues.
    "phone_start", "phone_idle", "scary", "scary_idle", "stream_end2",
    // The dressing stage.
    "new_top", "new_bottom", "new_shoe", "new_hair", "new_showcase", "new_fullskin", "new_fullskin_idle",
    // The minigames and the story.
    "left_right_idle", "left_right_done", "pick_left", "pick_right", "sitting_idle", "sitting_idle_scary",
    "sitting_wait_food_good", "sitting_wait_food_scary", "sitting_eat_good", "sitting_eat_scary", "walk", "walk_sad",
    "love", "pushing", "pushed", "cry_start", "cry_idle", "cry_end", "friend_idle",
};

// Each name goes to findSkin whole, with the part before the slash.
const char* const kSkins[]{
    "white_skin", "Bottom/starter_bottom", "Face/Origin_face", "Hair/Origin_hair", "Shoe/Starter_shoe",
    "Shoe/Origin_shoe", "Top/Starter_top", "Makeup/Dirty_makeup", "Makeup/Dirty_makeup_2", "Cast/boy", "Cast/baby3",
    "Cast/friend", "Cast/Ferosk", "Cast/Tavrinex", "Cast/Halvorn", "Cast/model",
};

const char* const kBones[]{"head", "jaw", "handR", "handL", "hips", "camera"};

// Names stand without the `.ogg` that the check appends. The one written with `.mp3` is therefore
// sought as `095_Tavrinex_01.mp3.ogg`.
const char* const kClips[]{
    // Tunes.
    "BM_Livestream", "BM_Outfit", "BM_Pose", "Makeover_minigame", "Cockroach_Bowling_minigame",
    "Cream_Mukbang_minigame_BM", "101_cutscene1__01", "102_BGM_cutsecene2-3_loop", "Dance_1_My_Hump_music",
    "Dance_2_Untouchable_music", "Dance_Rose",
    // Voices.
    "001_itbeautyful", "002_Ilikeit", "003_Amazing", "004_awesome", "005_greatjob", "006_Sofancy", "007_sopretty",
    "008_New Message", "010_thank", "011_Letlivestream", "021_idontlike", "022_uck", "023_yucky", "031_bowlan",
    "032_Bowlingdo", "041_dapgian", "095_Tavrinex_01.mp3", "097_Quenbol_01", "098_whatisthat_Ferosk",
    // Effects.
    "Awesome_Outfit", "Click_btn", "Coins_burst", "Cream_drop", "Curtain_swish", "Dap_dep", "Diamond_receive",
    "Done_outfit", "Gift_open", "Good_Outfit", "Install_furniture", "Item_land", "Money_receive", "NotBad_Outfit",
    "Popup_show", "show_popup", "Show_position", "Star_score", "Tap_stream_1", "Tap_stream_2", "Tap_stream_3",
    "Tool_foam", "Tool_pluck", "Upgrade_furniture", "Wipe_whoosh", "Wrong_item", "Zoom_option", "end_live",
    "end_live_chay_so", "endlive_done",
};

const char* const kTemplates[]{"StreamerGame", "Room1", "Room2", "Room3", "Room4", "Room5"};
// clang-format on

}  // namespace

// Failures are gathered instead of thrown, so that a single run can tell of many missing names.
// main prints the lines and exits with failure if there are any.
std::vector<std::string> checkAskedFor() {
    std::vector<std::string> missing;
    const auto figure = FigureData::load("streamer");
    for (const char* name : kAnimations) {
        if (!figure->findAnimation(name)) missing.push_back(fmt::format("the streamer has no animation \"{}\"", name));
    }
    for (const char* name : kSkins) {
        if (!figure->findSkin(name)) missing.push_back(fmt::format("the streamer has no skin \"{}\"", name));
    }
    for (const char* name : kBones) {
        // The name must belong to exactly one bone: one shared by two fails as an absent one does,
        // with the same message.
        if (figure->rig.bonesNamed(name).size() != 1)
            missing.push_back(fmt::format("the streamer has no bone \"{}\"", name));
    }
    for (const char* name : kClips) {
        // Only presence is tested: the bytes are dropped, and nothing here decodes the sound.
        if (!Assets::read(fmt::format("{}.ogg", name))) {
            missing.push_back(fmt::format("there is no clip \"{}\"", name));
        }
    }
    for (const char* name : kTemplates) {
        // main builds the templates in a pass of its own, so here it is enough that the entry can
        // be read.
        if (!Assets::read(fmt::format("{}.template", name))) {
            missing.push_back(fmt::format("there is no template \"{}\"", name));
        }
    }
    return missing;
}

}  // namespace ringlight
