// What saving costs a frame. The budget for a commit of a 10 KB save is 0.1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/storage/preferences.h"
#include "framework/data/timer.h"

namespace ringlight {
namespace {

constexpr std::size_t kSaveBytes = 10 * 1024;
constexpr int kSettings = 30;

/// A save of short pairs, the dearest kind, beside the other settings, on a real folder.
class Save : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        preferences.open(folder);
        for (int i = 0; i < kSettings; ++i) preferences.setInt("some_other_setting_" + std::to_string(i), i);
        saver.load();
        root = std::make_unique<FunData>(0);
        root->setKey("k.0");
        root->setDataSaver(&saver);
        // The length is read from the stored text, so every new child must be committed at once:
        // without that the text would not grow and the loop would not end.
        while (preferences.getString("g").size() < kSaveBytes) {
            root->add<intF>(root->childCount(), 1234).saveAndCommit();
        }
    }

    // The benchmark library may set up and tear down several times in one process, so the folder
    // goes too and the next run fills an empty one.
    void TearDown(benchmark::State&) override {
        root.reset();
        preferences.close();
        std::filesystem::remove_all(folder);
    }

protected:
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ringlight-bench-" + std::to_string(getpid()));
    Preferences& preferences = Preferences::instance();
    DataSaver saver{"g"};
    // Holds a pointer to `saver`, so it is declared after it and destroyed before it.
    std::unique_ptr<FunData> root;
};

BENCHMARK_DEFINE_F(Save, CommitAndEndFrame)(benchmark::State& state) {
    intF& changing = root->getByIndex<intF>(0);
    for (auto _ : state) {
        // A new value on every pass, so that no commit repeats the one before.
        changing.setValue(changing.value() + 1);
        root->saveAndCommit();
        preferences.endFrame();
    }
}
BENCHMARK_REGISTER_F(Save, CommitAndEndFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Save, TimerTick)(benchmark::State& state) {
    // Added once the save has its full size and outside the timed loop, which leaves only the
    // ticks to be measured.
    root->add<TimerF>(root->childCount()).startCD(86'400);
    for (auto _ : state) TimerManager::instance.onUpdate(1 / 60.0f);
}
BENCHMARK_REGISTER_F(Save, TimerTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringlight
