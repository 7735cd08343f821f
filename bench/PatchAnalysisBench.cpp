/*
 * Times the patch analysis of a set of bundle files, then hashes the same content with MD5 as many
 * times, once from memory and once from disk, and reports the ratios. SampleDevice prepares the
 * files in a temporary directory and keeps their bytes in memory for the first reference. It is
 * built on first use and then shared by repeated calls of the benchmark. If it holds no bytes, the
 * benchmark stops with an error.
 */
#include "boot/patch/ABPatch.h"
#include "core/assets/ABUtil.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The packed sample bundles laid out as on a device whose files all match the list: the
// analysis then reads and hashes every file and queues nothing.
struct SampleDevice {
    SampleDevice() {
        Engine::Debug::SetConsoleEnabled(false);
        // The process id keeps runs at the same time apart; remove_all clears what an earlier
        // process with the same id may have left.
        root = fs::temp_directory_path() / ("vesk-bench-patch-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "AssetBundles");
        Engine::Paths::SetPersistentDataPath(root.string());
        const auto packed = AB::ABUtil::LoadJson(fs::path(VESK_BUNDLE_DIR) / "patch.json");
        // Leaves `bytes` empty, which the benchmark checks before it starts.
        if (!packed || !packed->GetList()) return;
        list = *packed;
        for (const PatchData& entry : *list.GetList()) {
            // The copy drops both the subdirectory and the ending: dir "a" with bundle "b" goes
            // from a/b.g to AssetBundles/b. Two entries with the same bundle name would share one
            // file, the later one winning.
            const fs::path source = fs::path(VESK_BUNDLE_DIR) / entry.dir / (entry.bundleName + ".g");
            fs::copy_file(source, root / "AssetBundles" / entry.bundleName, fs::copy_options::overwrite_existing);
            std::ifstream in(source, std::ios::binary);
            bytes.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            total += static_cast<std::int64_t>(bytes.back().size());
        }
    }
    ~SampleDevice() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program from a destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    PatchJson list;
    std::vector<std::string> bytes;
    std::int64_t total = 0;
};

// The analysis against Engine::Md5 over the same bytes, in the same run: `throughput_ratio`
// against the bytes already in memory, `file_throughput_ratio` against Md5::FileHex of the files.
void BM_PatchAnalysisAgainstMd5(benchmark::State& state) {
    static const SampleDevice device;
    if (device.bytes.empty()) {
        state.SkipWithError("no packed sample bundles: build the bundles target first");
        return;
    }
    int queued = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The same list serves as both arguments, so the lists themselves cannot differ. A new
        // patch is built in each iteration, and its construction is timed too.
        AB::ABPatch patch(device.list, device.list);
        benchmark::DoNotOptimize(patch.Analyse());
        // Summed over the iterations; anything but 0 means that files were queued and the timing
        // is not that of a full match.
        queued += patch.downLoadCount();
    }
    const std::chrono::duration<double, std::nano> analysis = std::chrono::steady_clock::now() - start;

    const auto referenceStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        for (const std::string& file : device.bytes) benchmark::DoNotOptimize(Engine::Md5::Hex(file));
    }
    const std::chrono::duration<double, std::nano> reference = std::chrono::steady_clock::now() - referenceStart;

    // The engine's own file digest of the same files: reading and hashing, nothing else.
    const auto filesStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        for (const PatchData& entry : *device.list.GetList())
            benchmark::DoNotOptimize(Engine::Md5::FileHex(device.root / "AssetBundles" / entry.bundleName));
    }
    const std::chrono::duration<double, std::nano> files = std::chrono::steady_clock::now() - filesStart;

    const double iterations = static_cast<double>(state.iterations());
    state.counters["analysis_ns"] = analysis.count() / iterations;
    state.counters["md5_ns"] = reference.count() / iterations;
    // Over equal bytes, throughputs relate inversely to times, hence the reference on top: 10 ms
    // of hashing against 12.5 ms of analysis gives 0.8.
    state.counters["throughput_ratio"] = reference.count() / analysis.count();
    state.counters["file_md5_ns"] = files.count() / iterations;
    state.counters["file_throughput_ratio"] = files.count() / analysis.count();
    state.counters["queued"] = queued;
    state.SetBytesProcessed(state.iterations() * device.total);
}
BENCHMARK(BM_PatchAnalysisAgainstMd5)->Unit(benchmark::kMicrosecond);

}  // namespace
