#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "pack/sound/clips.h"
#include "pack/sound/samples.h"

namespace ringlight::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:melody\n";

TEST(PackSound, ATuneIsAsLongAsItsBarsAndItsTailRingsOnAtTheStart) {
    EXPECT_EQ(AudioClip("tune", renderTune(kHeader + "CDEF | G4 |\n")).length(), 4);

    Samples samples = {1, 2, 3, 10, 20};
    foldIntoLoop(samples, 3);
    EXPECT_THAT(samples, testing::ElementsAre(11, 22, 3));
}

TEST(PackSound, AFaultySourceIsRefusedWithTheReason) {
    EXPECT_THAT([] { renderTune(kHeader + "CDEF | GAB | c4 |\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Bar")));
    const std::pair<std::string, std::string> recipes[] = {
        {"", "silent"},
        {"<Hum/>", "unknown layer <Hum>"},
        {"<Synth>0.1 sine 440 gain 6</Synth>", "clipped"},
        {"<Synth>0.1 sine 440 ; true</Synth>", "sox failed"},
    };
    for (const auto& recipe : recipes) {
        EXPECT_THAT([&] { renderRecipe("<Clip>" + recipe.first + "</Clip>"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(recipe.second)));
    }
}

}  // namespace
}  // namespace ringlight::pack
