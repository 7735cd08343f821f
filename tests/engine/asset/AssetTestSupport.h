/*
 * Gives asset tests a private folder and generated input files. The fixture makes the folder
 * before the test body runs; afterwards it unloads bundles and empties the load queue, because
 * both are reached through static calls and would carry over into the next test of the process.
 * The free functions build PNG and WAV images in memory, and WriteBytes puts such bytes on disk
 * under the folder. A derived fixture has to call this SetUp before it uses the folder, and this
 * TearDown after its own cleanup.
 */
#pragma once

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace AssetTest {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards, and a clean slate of bundles and queued loads.
class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart, and the suite and test names keep tests of one
        // run apart.
        dir = fs::temp_directory_path() /
              ("vesk-asset-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Engine::Debug::SetConsoleEnabled(false);
    }

    void TearDown() override {
        // The console is muted; a failing test shows what was logged.
        if (HasFailure()) {
            for (const auto& e : everything.Entries()) std::cerr << "  log: " << e.message << '\n';
        }
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::AssetLoadQueue::Clear();
        // Puts the step size back to 1 << 20 = 1048576 bytes, so a test that lowered it does not
        // slow or split the loads of the next one.
        Engine::AssetLoadQueue::SetBytesPerStep(1u << 20);
        Engine::Debug::SetConsoleEnabled(true);
        // With an error code the removal reports failure without throwing, so a leftover file
        // cannot fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Missing parent folders are made and an existing file is replaced. The unnamed stream closes
    // at the end of its statement, so the content is on disk before the path is returned.
    fs::path Write(const std::string& relative, std::string_view content) const {
        const fs::path file = dir / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    fs::path WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        return Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // A file that cannot be opened gives an empty vector, so comparing two results proves little
    // unless one is known to be non-empty.
    static std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir;
    Engine::LogCapture everything;
};

// A w x h PNG whose pixel (x, y) has red = x * 16, green = y * 16, blue 7, alpha 255.
inline std::vector<std::uint8_t> GradientPng(int w, int h) {
    Engine::Texture2D t(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The cast keeps the low eight bits: x = 15 gives 240, x = 16 gives 256 and wraps to
            // 0, so columns are distinct only up to a width of 16.
            const auto red = static_cast<std::uint8_t>(x * 16);
            const auto green = static_cast<std::uint8_t>(y * 16);
            t.SetPixel32(x, y, Engine::Color32(red, green, 7, 255));
        }
    }
    return t.EncodeToPNG();
}

// A PCM WAV header followed by `frames` frames of silence.
inline std::vector<std::uint8_t> Wav(int channels, int rate, int bitsPerSample, int frames) {
    std::vector<std::uint8_t> out;
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // Low byte first, as RIFF wants: 0x0124 is written as 24 01 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Bytes per frame: 2 channels of 16 bits give 4, so 10 frames make 40 bytes of data.
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * block;
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: the 44-byte header less 8 is 36, so 40
    // data bytes give 76.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    // The format fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, and the first of them,
    // 1, means PCM.
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * block);
    u16(block);
    u16(static_cast<std::uint16_t>(bitsPerSample));
    tag("data");
    u32(data);
    out.resize(out.size() + data, 0);
    return out;
}

}  // namespace AssetTest
