// Saving and loading the full progress record: our codec against the binary
// formatter of the runtime the file format comes from (mono), on the same graph.
// BM_VersusMono times both in this one run, each side by its own clock in a
// loop, and reports the ratios; the other cases break our side down.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progress/BinarySerializer.h"
#include "progress/SaveFileSettings.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

namespace {

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / ("ct-bench-save-" + std::to_string(::getpid()));

// Every key the record writes, with played-through values, as the store holds them.
const DataState& fullRecord() {
    static const DataState state = [] {
        eng::Log::setQuiet(true);
        SaveSystem::reset();
        eng::World world;
        auto& r = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
        r.carrots = 12345;
        r.completedLvls = 52;
        for (size_t i = 0; i < r.starsCollected.size(); ++i) r.starsCollected[i] = int32_t(1 + i % 3);
        for (size_t i = 0; i < r.bestTimes.size(); ++i) r.bestTimes[i] = 25.0f + float(i) * 1.731f;
        r.saveDateTime();
        r.save();
        DataState s = SaveSystem::data;
        SaveSystem::reset();
        return s;
    }();
    return state;
}

std::string run(const std::vector<std::string>& argv) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

// First, so it runs on a fresh heap like the other side's process.
void BM_VersusMono(benchmark::State& state) {
    constexpr int kRounds = 3000;
    const DataState& s = fullRecord();
    std::filesystem::create_directories(kDir);
    const std::string file = (kDir / "record.bin").string();
    BinarySerializer::saveBinary(s, file);
    const std::string exe = (kDir / (SaveFileSettings::libraryName() + ".exe")).string();
    const bool haveMono =
        !run({"mcs", "-nologo", "-out:" + exe, std::string(CT_SOURCE_DIR) + "/tests/interop/SaveInterop.cs"}).empty() ||
        std::filesystem::exists(exe);
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        std::vector<uint8_t> bytes;
        for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(BinarySerializer::decode(BinarySerializer::encode(s)));  // the same warm-up as the other side
        auto t0 = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            bytes = BinarySerializer::encode(s);
            benchmark::DoNotOptimize(bytes.data());
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(BinarySerializer::decode(bytes));
        auto t2 = Clock::now();
        const double oursSave = std::chrono::duration<double, std::nano>(t1 - t0).count() / kRounds;
        const double oursLoad = std::chrono::duration<double, std::nano>(t2 - t1).count() / kRounds;
        state.counters["ours_save_ns"] = oursSave;
        state.counters["ours_load_ns"] = oursLoad;
        if (!haveMono) {
            state.SetLabel("mono not installed: no comparison");
            continue;
        }
        std::istringstream theirs(run({"mono", exe, "bench", file, std::to_string(kRounds)}));
        double monoSave = 0, monoLoad = 0;
        theirs >> monoSave >> monoLoad;
        state.counters["mono_save_ns"] = monoSave;
        state.counters["mono_load_ns"] = monoLoad;
        state.counters["save_speedup"] = monoSave / oursSave;
        state.counters["load_speedup"] = monoLoad / oursLoad;
    }
}
BENCHMARK(BM_VersusMono)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EncodeRecord(benchmark::State& state) {
    const DataState& s = fullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(BinarySerializer::encode(s));
    state.counters["entries"] = double(s.items.size());
}
BENCHMARK(BM_EncodeRecord);

void BM_DecodeRecord(benchmark::State& state) {
    const auto bytes = BinarySerializer::encode(fullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(BinarySerializer::decode(bytes));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_DecodeRecord);

// The record turning its fields into store texts (the formatting and key search of every save).
void BM_RecordSaveKeys(benchmark::State& state) {
    SaveSystem::reset();
    SaveSystem::data = fullRecord();
    eng::World world;
    auto& r = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    for (auto _ : state) r.save();
    SaveSystem::reset();
}
BENCHMARK(BM_RecordSaveKeys);

// The whole write as the game does it: temporary file, flush to storage, rename.
void BM_SaveBinaryToDisk(benchmark::State& state) {
    std::filesystem::create_directories(kDir);
    const std::string path = (kDir / "Profile.bin").string();
    for (auto _ : state) BinarySerializer::saveBinary(fullRecord(), path);
}
BENCHMARK(BM_SaveBinaryToDisk)->Unit(benchmark::kMicrosecond);



}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(kDir);
    return 0;
}
