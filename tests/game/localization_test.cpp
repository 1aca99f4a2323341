/*
 * Checks that game texts are found by key, by number and through a getter, in the language that is
 * set. Most tests read the real "text" bundle; two swap in a tiny JSON list to reach the failing
 * paths. The fixture loads through a delegate that notes each file name it is asked for, which
 * shows which language was read and when. Language, texts and delegate are static, so tests share
 * them and rely on the teardown to end the run.
 */
#include "game/text/localization.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "support/bundles.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        mountBundle("text");
        Localization::loadFileDelegate = [this](const std::string& file) {
            loaded.push_back(file);
            return Assets::read(file + ".json").value();
        };
    }
    /// The language and its texts are the run's: the next test starts as a new run does.
    ~LocalizationTest() override {
        Stage::shutDown();
        Preferences::instance().close();
    }

    std::vector<std::string> loaded;
};

TEST_F(LocalizationTest, KeysIdsAndTextsLineUp) {
    // An id is the place of its text in the list, so a key added or dropped in the middle shifts
    // those after it. The samples spread from 0 to 499 to show such a shift.
    const std::tuple<const char*, Localization::ID, int, const char*> cases[] = {
        {"home_invitation", Localization::HOME_INVITATION, 0, "Invitation"},
        {"outfit_des_4", Localization::OUTFIT_DES_4, 117, "gym workout"},
        {"pet_des_2_x", Localization::PET_DES_2_X, 185, "full of tricks"},
        {"name_top_0", Localization::NAME_TOP_0, 333, "T-shirt"},
        {"makeover_title_2", Localization::MAKEOVER_TITLE_2, 400, "Washing Hair"},
        {"ans_54", Localization::ANS_54, 499, "living it"},
    };
    for (const auto& [key, id, number, text] : cases) {
        // Starts as NONE, so a lookup that finds the text but leaves the index alone fails below.
        int index = Localization::NONE;
        EXPECT_THAT(Localization::Get(key, index), HasSubstr(text));
        EXPECT_EQ(index, number);
        EXPECT_EQ(id, number);
    }
    // Six lookups cause one load: the texts are kept after the first.
    EXPECT_THAT(loaded, ElementsAre("Localization_eng"));
}

TEST_F(LocalizationTest, EveryLanguageHasATextForEveryKey) {
    for (const auto& [language, file] : Localization::languageDict) {
        Localization::setCurrentLanguage(language);
        EXPECT_THAT(Localization::GetTexts(), testing::SizeIs(Localization::idString().size())) << language;
        EXPECT_THAT(Localization::GetTexts(), testing::Each(testing::Ne(""))) << language;
    }
}

TEST_F(LocalizationTest, ALanguageIsStoredAndLoadedAtOnceAndAnUnknownOneReadsAsEnglish) {
    // Stored before the first lookup, since that is when the language is read.
    Preferences::instance().setString("currentLanguage", "fra");
    EXPECT_EQ(Localization::Get("home_setting"), "Settings");

    Localization::setCurrentLanguage("vie");
    // The new file is already loaded here, before any text in it is asked for.
    EXPECT_THAT(loaded, ElementsAre("Localization_eng", "Localization_vie"));
    EXPECT_EQ(Preferences::instance().getString("currentLanguage"), "vie");
    EXPECT_EQ(Localization::Get("home_setting"), "Cài đặt");
}

TEST_F(LocalizationTest, WhatIsMissingIsLoggedAndEmpty) {
    // The list holds one text, so number 2 is a known key without a text, while "Home_invitation"
    // fails earlier because keys are case-sensitive.
    Localization::loadFileDelegate = [](const std::string&) { return R"(["only"])"; };
    int index = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Localization::Get("Home_invitation", index), "");
    EXPECT_EQ(Localization::Get("home_level"), "");
    EXPECT_EQ(Localization::Get(Localization::NONE), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Not found idString Home_invitation\nNot found id 2\nNot found id -1\n");
    // It began as 0, a valid number, so NONE proves that the failed lookup overwrote it.
    EXPECT_EQ(index, Localization::NONE);
    EXPECT_THROW(Localization::GetJsonList("[1]"), std::runtime_error);
}

TEST_F(LocalizationTest, AGetterFallsBackAndBreaksLines) {
    // JSON decoding leaves a backslash and an n in the text; the getter turns the two into a line
    // break.
    Localization::loadFileDelegate = [](const std::string&) { return R"(["two\\nlines", ""])"; };
    EXPECT_EQ(LocalizationGetter("home_invitation", "none").Get(), "two\nlines");
    EXPECT_EQ(LocalizationGetter("home_levelup_btn", "none").Get(), "none");
    EXPECT_EQ(LocalizationGetter::GetCached("no_such_key"), "no_such_key");
}

}  // namespace
}  // namespace ringlight
