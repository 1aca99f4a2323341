// Start-up with damaged bundles, the asset lookup, and the script that drives the game.
#include <fstream>
#include <sstream>

#include "engine/assets/bundle_name.h"
#include "framework/assets/asset_manager.h"
#include "pack/files.h"
#include "playtest/script.h"
#include "support/play_test.h"
#include "support/zero_entry.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StartUp = PlayTest;

void flipMiddleBytes(const fs::path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    stream << std::string(200, '?');
}

/// The list at the end of the file names its entries a second time; there, damage would pass every checksum.
void renameALastEntry(const fs::path& file) {
    std::string bytes = pack::readFile(file);
    bytes[bytes.rfind(".json") - 1] ^= 1;
    pack::writeFile(file, bytes);
}

void addAnEntryThatInflatesWithoutEnd(const fs::path& file) {
    test::addZeroEntry(file, "huge.json", Bundle::kLargestEntry + 1);
}

TEST_F(StartUp, ABundleThatIsMissingCutOffOrCorruptIsNamedOnTheSplash) {
    const std::pair<const char*, void (*)(const fs::path&)> cases[]{
        {"ui", [](const fs::path& file) { fs::remove(file); }},
        {"text", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"atlas", flipMiddleBytes},
        {"audio", flipMiddleBytes},
        {"text", renameALastEntry},
        {"ui", addAnEntryThatInflatesWithoutEnd},
    };
    options.app.bundleFolder = options.app.dataFolder / "bundles";
    for (const auto& [bundle, damage] : cases) {
        fs::copy(assetsFolder() / "Android", options.app.bundleFolder,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        const std::string file = encBundleName(bundle);
        damage(options.app.bundleFolder / file);
        inEarlierRun([&] {
            EXPECT_THAT([&] { launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
            EXPECT_THAT(game().text("Splash/textFailure"), HasSubstr(file));
        });
    }
}

TEST_F(StartUp, BundlesIgnoreCaseKeepTypesApartAndLoadOnlyOnce) {
    launch();
    EXPECT_TRUE(assetManager().getClip("click_BTN", "audio"));
    EXPECT_FALSE(assetManager().getText("Click_btn", "audio"));
    EXPECT_FALSE(assetManager().getText("room", "ui"));
    EXPECT_TRUE(assetManager().getText("settings", "text"));
    EXPECT_FALSE(assetManager().getText("Settings", "text"));

    Object asker;
    std::optional<bool> loaded;
    asker.startRoutine(AssetBundleManager::instance->loadAsset(
        "UI", 0, [](float) {}, [&](bool success) { loaded = success; }));
    game().wait(0.1f);
    EXPECT_EQ(loaded, false);
}

TEST_F(StartUp, AScriptPrintsWhatItReadsAndNamesTheLineThatFails) {
    launch();
    std::istringstream script(R"(click btnAgree
        # A remark.
        play Main
        until UISceneMenu
        mode
        saved k.0.0
        text UIHud/viewDiamond
        play Equip
        until-gone UISceneMenu 0.1)");
    std::ostringstream out;
    EXPECT_THAT([&] { playtest::runScript(game(), script, out); },
                ThrowsMessage<std::runtime_error>(HasSubstr("line 9")));
    EXPECT_EQ(out.str(), "mode=Main\nk.0.0=1\nUIHud/viewDiamond=0\n");
}

}  // namespace
}  // namespace ringlight
