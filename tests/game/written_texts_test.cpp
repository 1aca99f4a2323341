/*
 * Checks that an English text written straight into the game is turned into the chosen language.
 * The texts come from three small files served by the delegate: two lists matched by position and
 * one of captions keyed by their English words.
 */
#include "game/text/written_texts.h"

#include <gmock/gmock.h>

#include "game/text/localization.h"

namespace ringlight {
namespace {

class WrittenTextsTest : public testing::Test {
protected:
    WrittenTextsTest() {
        // Other files, such as captions for English, read as empty text.
        Localization::loadFileDelegate = [](const std::string& file) -> std::string {
            if (file == "Localization_eng") return R"(["Claim", "Get x2", "Level 5 reached"])";
            if (file == "Localization_vie") return R"(["Nhận", "Nhận x2", "Đạt cấp 5"])";
            if (file == "Captions_vie") return R"({"GO LIVE": "LÊN SÓNG", "Day 1": "Ngày 1", "Claim": "Lấy"})";
            return "";
        };
    }
    // The delegate is static and would otherwise serve these texts to later tests.
    ~WrittenTextsTest() override { Localization::loadFileDelegate = nullptr; }
};

TEST_F(WrittenTextsTest, AWrittenTextReadsAsTheGameTextOrTheCaptionOfTheSameWordsWhateverItsNumbers) {
    const WrittenTexts vietnamese("vie");
    // Numbers are left out of the match and then carried over: "Get x3" matches "Get x2" and gives
    // "Nhận x3". Upper and lower case do count, and a text without words comes back as it is.
    const std::pair<const char*, std::optional<std::string>> cases[]{
        {"Claim", "Nhận"},  // the game's own text comes before a caption
        {"Get x3", "Nhận x3"},     {"Level 12 reached", "Đạt cấp 12"},
        {"GO LIVE", "LÊN SÓNG"},   {"Day 7", "Ngày 7"},
        {"+250", "+250"},          {"x2", "x2"},
        {"Go live", std::nullopt}, {"Unknown words", std::nullopt},
    };
    for (const auto& [english, translation] : cases) EXPECT_EQ(vietnamese.find(english), translation) << english;
    EXPECT_EQ(WrittenTexts("eng").find("Unknown words"), "Unknown words");
}

}  // namespace
}  // namespace ringlight
