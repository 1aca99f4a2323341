/*
 * Checks how a stored copy of the preferences is boiled down to a list of numbers that can be
 * compared, plus a flag for damage. One whole save serves as the yardstick, and each damaged
 * variant must be flagged and rank below it.
 */
#include "game/state/save_progress.h"

#include <gmock/gmock.h>

namespace ringlight {
namespace {

CopyReading measured(std::string save) {
    return measureProgress({{"g", std::move(save)}, {"currentLanguage", "eng"}});
}

TEST(SaveProgress, IsLevelChapterAndWalletAndAnyDamageTheSavesReadersWouldFindInThem) {
    const std::string whole = "k.0.0;20;k.0.6;2;k.1;108876,5095,40,7;k.4.21;1;";
    // The order is level, chapter, then the four wallet amounts. Vectors compare from the left, so
    // level outweighs the rest.
    EXPECT_EQ(measured(whole).progress, (std::vector<std::int64_t>{20, 2, 108876, 5095, 40, 7, 0}));
    EXPECT_FALSE(measured(whole).damaged);

    struct Case {
        const char* what;
        std::string save;
    };
    // Keys and values alternate between semicolons, so one lost separator shifts what follows:
    // "20k.0.6" becomes the level and "2" the next key.
    const Case damaged[]{
        {"a comma typed as a point in the wallet", "k.0.0;20;k.0.6;2;k.1;108876.5095,40,7;k.4.21;1;"},
        {"a separator lost after a value", "k.0.0;20k.0.6;2;k.1;108876,5095,40,7;k.4.21;1;"},
        {"a separator lost after a key", "k.0.020;k.0.6;2;k.1;108876,5095,40,7;k.4.21;1;"},
        {"a level that is no number", "k.0.0;2o;k.0.6;2;k.1;108876,5095,40,7;"},
        {"an amount below nothing", "k.0.0;20;k.0.6;2;k.1;108876,-5095,40,7;"},
        {"a key held twice", "k.0.0;20;k.0.6;2;k.1;108876,5095,40,7;k.0.0;1;"},
    };
    for (const Case& each : damaged) {
        SCOPED_TRACE(each.what);
        EXPECT_TRUE(measured(each.save).damaged);
        EXPECT_LT(measured(each.save).progress, measured(whole).progress);
    }

    // A level below 1 loads as 1; a copy without a save holds no progress, and one whose save is no text is damaged.
    EXPECT_EQ(measured("k.0.0;0;").progress, (std::vector<std::int64_t>{1, 1, 0, 0, 0, 0, 0}));
    // An empty list is less than one with entries, so a copy without a save ranks below even a
    // fresh one.
    EXPECT_EQ(measureProgress({{"currentLanguage", "vie"}}).progress, std::vector<std::int64_t>{});
    EXPECT_TRUE(measureProgress({{"g", std::int64_t{7}}}).damaged);
}

}  // namespace
}  // namespace ringlight
