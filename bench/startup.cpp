// Start to first frame, headless: the whole program, from exec to exit, with one
// frame of level 0 (the dynamic loader, assets, the long-lived objects, the scene).
// The goal is to stay at or under 50 ms.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "carrot-trail-bench-start").string();
    std::filesystem::create_directories(dir);
    const char* argv[] = {CT_GAME_EXE, "--headless", "--level", "0", "--frames", "1", "--data-dir", dir.c_str(), nullptr};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, CT_GAME_EXE, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
