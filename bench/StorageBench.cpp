// The save path's cost: one record written to the preferences store and flushed (a synced commit).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "Engine/Core/Paths.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Storage/Preferences.h"

namespace fs = std::filesystem;

namespace {

// The random number in the directory name keeps runs from sharing a store. The directory is
// created but prefs.db is not; only its path is returned. Callers clean up by removing the path's
// parent directory.
std::string tempStore(const char* tag) {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / (std::string("tidecrest-bench-") + tag + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    return (dir / "prefs.db").string();
}

void BM_PreferencesWriteAndFlush(benchmark::State& state) {
    std::string path = tempStore("prefs");
    {
        // This inner block destroys the store object before remove_all deletes the directory under
        // it.
        Engine::Preferences prefs(path);
        std::string record(static_cast<size_t>(state.range(0)), 'Q');
        int i = 0;
        for (auto _ : state) {
            // Changing one byte gives each key a record unlike the one it last received. At i =
            // 35, byte 35 becomes 'J' (35 % 26 = 9) and the record goes to Key1. The modulo needs
            // a record size above zero.
            record[static_cast<size_t>(i) % record.size()] = static_cast<char>('A' + i % 26);
            prefs.setString("Key" + std::to_string(i++ % 34), record);
            if (!prefs.flush()) state.SkipWithError("flush failed");
        }
    }
    fs::remove_all(fs::path(path).parent_path());
    state.SetLabel("one key, one synced commit");
}
BENCHMARK(BM_PreferencesWriteAndFlush)->Arg(1024)->Arg(8192)->Unit(benchmark::kMicrosecond);

void BM_PreferencesOpen(benchmark::State& state) {
    std::string path = tempStore("open");
    {
        // Seeds 34 values of 2048 bytes, 68 KiB in total, and ends this object's life before
        // timing starts.
        Engine::Preferences prefs(path);
        for (int i = 0; i < 34; ++i) prefs.setString("Key" + std::to_string(i), std::string(2048, 'r'));
        prefs.flush();
    }
    for (auto _ : state) {
        // Being local to the loop body, the object's construction and destruction are both timed.
        Engine::Preferences prefs(path);
        benchmark::DoNotOptimize(prefs.keys().size());
    }
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_PreferencesOpen)->Unit(benchmark::kMicrosecond);

void BM_DataFileAtomicWrite(benchmark::State& state) {
    // Only the directory is used here.
    std::string dir = fs::path(tempStore("files")).parent_path().string();
    std::string text(4096, 'd');
    Engine::Paths::setDataDir(dir);
    for (auto _ : state)
        if (!Engine::DataFiles::writeText("record.json", text)) state.SkipWithError("write failed");
    fs::remove_all(dir);
}
BENCHMARK(BM_DataFileAtomicWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
