// The fixture of the services' tests: the ad facade and the analytics manager over the stand-ins, with no game.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/assets/assets.h"
#include "engine/storage/preferences.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/ads/admob_adapter_auto.h"
#include "services/ads/ads_controller.h"
#include "services/ads/config_ids_ads.h"
#include "services/settings/config.h"
#include "support/stage_test.h"

namespace ringlight::test {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

class ServicesTest : public testing::Test {
protected:
    static constexpr std::chrono::local_days kToday{std::chrono::year{2027} / 1 / 5};

    ServicesTest() {
        std::string name = std::filesystem::temp_directory_path() / "ringlight-test-XXXXXX";
        folder = mkdtemp(name.data());
        Assets::mount(Bundle::open(assetsFolder() / "builtin.zip"));
        WallClock::set(kToday + 10h);
        StandIns::install(folder);
    }

    ~ServicesTest() override {
        Stage::shutDown();
        Preferences::instance().close();
        std::filesystem::remove_all(folder);
    }

    /// The objects wake at once and start with the next frame; identifiers may be changed in between.
    static void create() {
        stage("<Node name='Services'><AdsController/><FirebaseManager/></Node>");
        auto adapter = std::make_unique<AdmobAdapterAuto>();
        adapter->addInterstital();
        adapter->addRewardAd();
        AdFunc::add(std::move(adapter));
    }

    static void launch() {
        create();
        play(2);
    }

    /// Gives the second network its full-screen formats, and leaves app-open ads to it alone.
    static void createWithSecondNetwork() {
        create();
        ConfigIdsAds::MAX_AOA_AdUnitId.clear();
        ConfigIdsAds::_adRewardID = "reward";
        ConfigIdsAds::_adInterID = "inter";
        ConfigIdsAds::ID_TIER_1 = "tier 1";
        ConfigIdsAds::ID_TIER_2 = "tier 2";
        ConfigIdsAds::ID_TIER_3 = "tier 3";
    }

    static void play(double seconds) { playFrames(static_cast<int>(std::lround(seconds * 60))); }
    /// Long enough for a callback to reach the main thread, and for what it posts to run.
    static void settle() { playFrames(8); }

    static AdsController& ads() { return *AdsController::instance; }
    static Preferences& saved() { return Preferences::instance(); }

    static bool sees(std::string_view name) {
        const Node* node = Stage::root().find(name);
        return node && node->isActiveInTree();
    }

    void serve(std::string_view remoteConfig) const { std::ofstream(folder / "remote_config.json") << remoteConfig; }

    bool askForReward() {
        return AdFunc::show(
            AdType::Reward, asker, [this](bool earned) { answers.push_back(earned); }, "rv_test");
    }

    /// The parameters of each event of that name so far.
    std::vector<Json> events(std::string_view name) const {
        std::vector<Json> found;
        std::ifstream file(folder / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Json entry = Json::parse(line);
            if (entry["event"].get<std::string>() == name) found.push_back(entry["params"]);
        }
        return found;
    }

    std::filesystem::path folder;
    Object asker;
    std::vector<bool> answers;
};

}  // namespace ringlight::test
