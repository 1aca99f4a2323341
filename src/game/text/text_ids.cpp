/*
 * Builds the list of text keys in which a key's position is its text id. The table packs numbered
 * families of keys into runs, spellKeys unrolls them in table order, and TextIds::idString keeps
 * the result for the life of the program. A compile-time check ties the total number of keys to
 * the last id, but it compares totals only. The order of the runs must therefore be kept in step
 * with the ids by hand.
 */
#include "game/text/text_ids.h"

#include <numeric>

namespace ringlight {
namespace {

/// One key, or a run of keys made of a stem and each number from `first` to `last`.
struct KeyRun {
    // Stands as the whole key when the run has a single entry, and otherwise comes before the
    // number, so it carries its own trailing underscore.
    const char* stem;
    int first = 0;
    int last = 0;

    // Both ends count: 1 to 4 gives 4 keys, and the default 0 to 0 gives 1, which is how a plain
    // key is written.
    constexpr int size() const { return last - first + 1; }
};

// clang-format off
constexpr KeyRun kKeyRuns[] = {
    {"home_invitation"}, {"home_levelup_btn"}, {"home_level"}, {"rank_title"}, {"rank_des"}, {"rank_detail"},
    {"furniture_upgrade"}, {"furniture_install"}, {"furniture_popup"}, {"furniture_buy"}, {"furniture_max"},
    {"home_setting"}, {"popupTitle_invitation"}, {"popupTitle_sponsored_", 1, 3}, {"popupTitle_newSubcriber"},
    {"popupTitle_Donate"}, {"popupTitle_Levelup"}, {"popupDes_invitation"}, {"popupDes_sponsored"},
    {"popupDes_newSubcriber_", 1, 4}, {"popupDes_donate_", 1, 4}, {"btn_popup_claim"}, {"btn_popup_getx2"},
    {"btn_popup_invitation"}, {"outfit_des_", 1, 3}, {"compliment_0star_", 1, 10}, {"compliment_1star_", 1, 10},
    {"compliment_2star_", 1, 10}, {"compliment_3star_", 1, 10}, {"comment_love_", 1, 26}, {"comment_bad_", 1, 11},
    {"label_language"}, {"label_music"}, {"label_sound"}, {"btn_cap_home"}, {"btn_cap_try_again"},
    {"outfit_des_", 4, 10}, {"tap_to_continue"}, {"your_rank"}, {"rate_title"}, {"rate_des"}, {"confirm"},
    {"popup_xmas_skin"}, {"notice_title"}, {"offIncome_popup"}, {"offIncome_popup_des"}, {"likes"}, {"btn_exit"},
    {"btn_continue"}, {"camera_name"}, {"camera_des_", 1, 3}, {"carpet_name"}, {"carpet_des_", 1, 3}, {"hanger_name"},
    {"hanger_des_", 1, 3}, {"chair_name"}, {"chair_des_", 1, 3}, {"pet_name"}, {"pet_des_", 2, 3}, {"location_", 1, 4},
    {"camera_name_x"}, {"carpet_name_x"}, {"hanger_name_x"}, {"chair_name_x"}, {"pet_name_x"}, {"sofa_name_x"},
    {"light_name"}, {"wallpaper_name"}, {"floor_name"}, {"camera_des_1_", 1, 2}, {"carpet_des_1_", 1, 2},
    {"camera_des_2_", 1, 3}, {"carpet_des_2_", 1, 3}, {"hanger_des_2_", 1, 3}, {"chair_des_2_", 1, 3}, {"pet_des_1_x"},
    {"pet_des_2_x"}, {"pet_des_3_x"}, {"camera_des_3_", 1, 3}, {"carpet_des_3_", 1, 3}, {"hanger_des_3_", 1, 3},
    {"sofa_des_3_", 1, 3}, {"light_des_3_", 1, 3}, {"wallpaper_des_2"}, {"floor_des_2"}, {"outfit_request_", 1, 10},
    {"taskTitile_", 1, 13}, {"achieveTitle_", 1, 10}, {"taskDes_", 1, 43}, {"achieveDes_", 1, 53},
    {"name_top_", 0, 10}, {"name_bot_", 0, 10}, {"name_shoes_", 0, 10}, {"name_acc_", 0, 10}, {"name_hair_", 0, 10},
    {"name_makeup_", 0, 10}, {"makeover_title_", 1, 4}, {"makeover_desc_", 1, 4}, {"block_cmt_", 1, 21},
    {"question_", 1, 18}, {"ans_", 1, 54},
};
// clang-format on

static_assert(std::accumulate(std::begin(kKeyRuns), std::end(kKeyRuns), 0,
                              [](int count, const KeyRun& run) { return count + run.size(); }) == TextIds::ANS_54 + 1,
              "every id needs a key");

// Ids follow from the order of the pushes, so a new run in the middle of the table shifts the id
// of each key after it.
std::vector<std::string> spellKeys() {
    std::vector<std::string> keys;
    for (const KeyRun& run : kKeyRuns) {
        for (int number = run.first; number <= run.last; ++number) {
            // {"pet_des_", 2, 3} gives pet_des_2 and pet_des_3, while {"pet_name"} gives pet_name
            // with no 0 after it.
            keys.push_back(run.size() == 1 ? run.stem : run.stem + std::to_string(number));
        }
    }
    return keys;
}

}  // namespace

const std::vector<std::string>& TextIds::idString() {
    // Spelled out on the first call; later calls return the same list, so references to it stay
    // valid.
    static const std::vector<std::string> keys = spellKeys();
    return keys;
}

}  // namespace ringlight
