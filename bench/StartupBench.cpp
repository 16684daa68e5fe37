// Start-up and saving against their budgets: a cold start of the real game program (first start on an
// empty data folder, second start on the saved one) next to a bare process, and one module save next to a
// bare SQLite commit of the same bytes, both on a memory file system.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Corvex/AES/AES.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "tests/support/TestKeys.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string freshDir(const char* tag) {
    std::random_device rd;
    // A memory file system where there is one, so the disk's sync time does not hide the work.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / (std::string("tidecrest-bench-") + tag + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    return dir.string();
}

int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string gameProgram() { return (fs::path(Engine::Paths::executableDir()).parent_path() / "tidecrest").string(); }

// One frame of the game from launch: settings, language, strings, tables, the player read (and, on a first
// start, written), then exit.
void BM_ColdStart(benchmark::State& state) {
    const bool second = state.range(0) == 1;
    const std::string program = gameProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("tidecrest is not built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshDir("start");
        if (second && runProgram({program, "--headless", "--frames", "1", "--data-dir", dir}) != 0)
            state.SkipWithError("the first start failed");
        state.ResumeTiming();
        if (runProgram({program, "--headless", "--frames", "1", "--data-dir", dir}) != 0) state.SkipWithError("start failed");
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.SetLabel(second ? "second start (the store holds the player)" : "first start (empty data folder)");
}
BENCHMARK(BM_ColdStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Launch to the single game's first idle frame (the program quits there: TIDECREST_QUIT_AT_IDLE=1; no store
// page is reached: TIDECREST_OFFLINE=1). The templates, the tables and the string table, then the loading fades
// and the intro stepped frame by frame; nothing is drawn, so no atlas picture is decoded.
void BM_ColdStartToFirstIdleFrame(benchmark::State& state) {
    const bool second = state.range(0) == 1;
    const std::string program = gameProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("tidecrest is not built");
        return;
    }
    setenv("TIDECREST_QUIT_AT_IDLE", "1", 1);
    setenv("TIDECREST_OFFLINE", "1", 1);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshDir("idle");
        if (second && runProgram({program, "--headless", "--data-dir", dir}) != 0) state.SkipWithError("first start failed");
        state.ResumeTiming();
        if (runProgram({program, "--headless", "--data-dir", dir}) != 0) state.SkipWithError("start failed");
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    unsetenv("TIDECREST_QUIT_AT_IDLE");
    unsetenv("TIDECREST_OFFLINE");
    state.SetLabel(second ? "second start to idle" : "first start to idle");
}
BENCHMARK(BM_ColdStartToFirstIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts of a start in this process, from the build's resource folder, so the whole can be read as a sum.
struct BuiltResources {
    BuiltResources() : before(Engine::Paths::resourceDir()) {
        Engine::Paths::setResourceDir((fs::path(Engine::Paths::executableDir()).parent_path() / "Resources").string());
    }
    ~BuiltResources() { Engine::Paths::setResourceDir(before); }
    std::string before;
};

// Every template file read, parsed and checked, as the game's start does once.
void BM_StartupTemplates(benchmark::State& state) {
    BuiltResources resources;
    Engine::LogCapture quiet;
    size_t loaded = 0, errors = 0;
    for (auto _ : state) {
        Engine::TemplateLoader::clearCache();
        Engine::TemplateLoadReport report = Engine::TemplateLoader::loadDirectory(Engine::TemplateLoader::resourceTemplatesDir(), false);
        loaded = report.loaded.size();
        errors = report.errors.size();
    }
    Engine::TemplateLoader::clearCache();
    state.SetLabel(std::to_string(loaded) + " templates, " + std::to_string(errors) + " errors");
}
BENCHMARK(BM_StartupTemplates)->Unit(benchmark::kMillisecond);

// The atlases as a start loads them: rects and picture sizes, no pixels.
void BM_StartupAtlases(benchmark::State& state) {
    BuiltResources resources;
    int sprites = 0;
    for (auto _ : state) sprites = Engine::SpriteAtlasLoader::loadAll();
    Engine::SpriteAtlasLoader::clear();
    if (sprites == 0) state.SkipWithError("no atlases in the build (tidecrest-data art)");
    state.SetLabel(std::to_string(sprites) + " sprites");
}
BENCHMARK(BM_StartupAtlases)->Unit(benchmark::kMillisecond);

// What a run that draws pays besides: every atlas picture decoded, ahead on worker threads or in one thread.
void BM_AtlasPicturesDecoded(benchmark::State& state) {
    BuiltResources resources;
    const bool ahead = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (Engine::SpriteAtlasLoader::loadAll() == 0) state.SkipWithError("no atlases in the build");
        state.ResumeTiming();
        if (ahead) {
            Engine::SpriteAtlasLoader::decodeAhead();
            Engine::SpriteAtlasLoader::waitForDecodes();
        } else {
            for (const char* name : {"bobber", "fish_0001"})
                if (auto s = Engine::SpriteAtlasLoader::find(name)) benchmark::DoNotOptimize(s->texture()->pixels().data());
        }
    }
    Engine::SpriteAtlasLoader::clear();
    state.SetLabel(ahead ? "every atlas, ahead on worker threads" : "two atlases, on first draw");
}
BENCHMARK(BM_AtlasPicturesDecoded)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareProcess(benchmark::State& state) {
    for (auto _ : state) runProgram({"/bin/true"});
    state.SetLabel("what launching any process costs");
}
BENCHMARK(BM_BareProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

std::shared_ptr<UserCatalogData::Data> catalogRecord(int i) {
    auto data = std::make_shared<UserCatalogData::Data>();
    for (int id = 1; id <= 120; ++id) data->fishIds.push_back(id * 7 + i % 5);
    return data;
}

// A player module's save: JSON, cipher, one committed write of the store.
void BM_ModuleSave(benchmark::State& state) {
    const std::string dir = freshDir("save");
    GameCipherKey::set(TestSupport::testKeys());
    {
        Engine::Preferences prefs(dir + "/prefs.db");
        for (int i = 0; i < state.range(0); ++i) prefs.setString("Filler" + std::to_string(i), std::string(2048, 'f'));
        prefs.flush();
        UserDataSerializer serializer(prefs, GameCipherKey::get());
        int i = 0;
        for (auto _ : state)
            if (!serializer.setData<UserCatalogData>(eUserDataKey::Catalog, catalogRecord(i++)))
                state.SkipWithError("save failed");
    }
    fs::remove_all(dir);
    state.SetLabel("store of " + std::to_string(state.range(0)) + " other records");
}
BENCHMARK(BM_ModuleSave)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes written and committed with SQLite alone, same journal and sync settings.
void BM_BareSqliteCommit(benchmark::State& state) {
    // Run alone (a filter), the module save has not set the keys yet.
    GameCipherKey::set(TestSupport::testKeys());
    const auto keys = GameCipherKey::get();
    const std::string bytes = Corvex::AES::Encode(Engine::Json::write(*catalogRecord(0)), keys.iv, keys.key);
    if (bytes.empty()) {
        state.SkipWithError("the record did not encode");
        return;
    }
    const std::string dir = freshDir("bare");
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/bare.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES ('Catalog', ?1);", -1, &stmt, nullptr);
    int i = 0;
    std::string value = bytes;
    for (auto _ : state) {
        value[static_cast<size_t>(i++) % value.size()] ^= 1;  // a changed record, as a real save writes
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_bind_text(stmt, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    fs::remove_all(dir);
    state.SetLabel(std::to_string(bytes.size()) + " bytes a commit");
}
BENCHMARK(BM_BareSqliteCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
