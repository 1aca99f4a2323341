// Start-up with damaged bundles or a folder it cannot use, the asset lookup, and the script that drives the game.
#include <fstream>
#include <sstream>

#include "engine/assets/bundle_name.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "framework/assets/asset_manager.h"
#include "framework/boot/base_game_loader.h"
#include "game/state/game_data.h"
#include "playtest/script.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StartUp = PlayTest;

void flipMiddleBytes(const fs::path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    stream << std::string(200, '?');
}

TEST_F(StartUp, ABundleThatIsMissingCutOffOrCorruptIsNamedOnTheSplash) {
    const std::pair<const char*, void (*)(const fs::path&)> cases[]{
        {"ui", [](const fs::path& file) { fs::remove(file); }},
        {"text", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"atlas", flipMiddleBytes},
        {"audio", flipMiddleBytes},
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

TEST_F(StartUp, AFolderThatCannotBeUsedIsNamedOnTheSplashInEveryLanguageAndNothingIsPlayedOrKept) {
    const fs::path base = options.app.dataFolder;
    std::ofstream(base / "file") << "in the way";
    fs::create_directory(base / "taken");
    const FolderLock otherCopy(base / "taken");
    const std::pair<fs::path, const char*> cases[]{
        {base / "file", "file"},
        {base / "file" / "data", "file/data"},
        {base / "taken", "another copy"},
    };
    for (const auto& [folder, named] : cases) {
        options.app.dataFolder = folder;
        inEarlierRun([&] {
            EXPECT_THAT([&] { launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
            EXPECT_THAT(game().text("Splash/textFailureTitle"), HasSubstr("không khởi động được"));
            EXPECT_THAT(game().text("Splash/textFailureSummary"),
                        AllOf(HasSubstr("progress folder can't be used"), HasSubstr("thư mục lưu tiến trình")));
            EXPECT_THAT(game().text("Splash/textFailure"), HasSubstr(named));
            // Played on, the splash never loads a bundle nor wires the game, so no progress is made to lose.
            for (int frame = 0; frame < 600; ++frame) Stage::step(playtest::Driver::kFrameSeconds);
            EXPECT_FALSE(game().node("gameLoader").get<BaseGameLoader>()->isLoadingCompleted());
            EXPECT_FALSE(GameData::instance);
            EXPECT_NE(Stage::sceneName(), "Game");
        });
    }
    options.app.dataFolder = base;
    EXPECT_TRUE(fs::is_empty(base / "taken"));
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
