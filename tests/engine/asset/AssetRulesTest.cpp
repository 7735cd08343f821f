/*
 * Checks the rules that turn file names, paths, WAV headers and JSON descriptors into asset
 * records and metadata, without packing a bundle. The catalog tests cover how a name is
 * classified, how records are ordered and found, and which entry paths are accepted. The audio and
 * font tests feed in small good and bad inputs, and expect each bad one to give null and a logged
 * error. Console output is off during the failing cases, while LogCapture still receives the
 * messages.
 */
#include "engine/asset/AssetCatalog.h"
#include "engine/asset/AudioClip.h"
#include "engine/asset/Font.h"
#include "engine/log/Debug.h"
#include "tests/engine/asset/AssetTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace AssetRulesTestLocal {

namespace {

using namespace Engine;
using Role = AssetCatalog::FileRule::Role;

TEST(AssetCatalog, KindAndNameComeFromTheFileName) {
    struct Case {
        const char* file;
        Role role;
        AssetKind kind;
        const char* name;
    };
    // A known double ending is removed whole, so "Lobby.prefab.json" is "Lobby", while a bare
    // ".json" is plain text. Other dots stay in the name, as in "v1.2.txt". Endings match in any
    // letter case, and a leading dot means the file is skipped.
    const Case cases[] = {
        {"Teams.txt", Role::Asset, AssetKind::Text, "Teams"},
        {"stats.CSV", Role::Asset, AssetKind::Text, "stats"},
        {"camera.json", Role::Asset, AssetKind::Text, "camera"},
        {"key.bytes", Role::Asset, AssetKind::Bytes, "key"},
        {"Lobby.prefab.json", Role::Asset, AssetKind::Prefab, "Lobby"},
        {"Batter.controller.json", Role::Asset, AssetKind::Controller, "Batter"},
        {"Icon.png", Role::Asset, AssetKind::Texture, "Icon"},
        {"Icon.sprites.json", Role::SpriteSheet, AssetKind::Other, "Icon"},
        {"Common.atlas.json", Role::Asset, AssetKind::SpriteAtlas, "Common"},
        {"hit.wav", Role::Asset, AssetKind::AudioClip, "hit"},
        {"cheer.clip.json", Role::Asset, AssetKind::AudioClip, "cheer"},
        {"intro.video.json", Role::Asset, AssetKind::VideoClip, "intro"},
        {"Board.font.json", Role::Asset, AssetKind::Font, "Board"},
        {"Toon.shader.json", Role::Asset, AssetKind::Shader, "Toon"},
        {"Grass.mat.json", Role::Asset, AssetKind::Material, "Grass"},
        {"Dusk.cubemap.json", Role::Asset, AssetKind::Texture, "Dusk"},
        {"Dark.lightprobes.json", Role::Asset, AssetKind::Other, "Dark"},
        {"v1.2.txt", Role::Asset, AssetKind::Text, "v1.2"},
        {"model.fbx", Role::Asset, AssetKind::Other, "model"},
        {"LICENSE", Role::Asset, AssetKind::Other, "LICENSE"},
        {".hidden.txt", Role::Skip, AssetKind::Other, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto rule = AssetCatalog::Classify(c.file);
        EXPECT_EQ(rule.role, c.role);
        // The kind matters only for assets; in the sprite sheet and skipped rows it is just a
        // filler.
        if (c.role == Role::Asset) {
            EXPECT_EQ(rule.kind, c.kind);
        }
        EXPECT_EQ(rule.name, c.name);
    }
}

TEST(AssetCatalog, OrderAndFolderLookupsIgnoreLetterCase) {
    // The picture has no sprite sheet, so it gives two records, a texture and a sprite. That is
    // why six files make seven records.
    const auto catalog = AssetCatalog::Build({"Ui/Zeta.txt", "ui/alpha.png", "UI/Beta.txt", "ui/sub/gamma.txt",
                                              "other/Alpha.txt", "ui/\xc3\xa9.txt"},
                                             {}, "test", AssetCatalog::Mode::Folder);
    ASSERT_TRUE(catalog);
    std::vector<std::string> order;
    for (const AssetRecord& r : catalog->records()) order.push_back(r.entry + " " + AssetKindName(r.kind));
    // By name whatever its case (a byte past 'z' last), then kind, then file.
    EXPECT_EQ(order, (std::vector<std::string>{"other/Alpha.txt Text", "ui/alpha.png Texture", "ui/alpha.png Sprite",
                                               "UI/Beta.txt Text", "ui/sub/gamma.txt Text", "Ui/Zeta.txt Text",
                                               "ui/\xc3\xa9.txt Text"}));
    // The numbers are positions in the sorted list above. Subfolders are included, so only record
    // 0, from the other folder, is left out.
    EXPECT_EQ(catalog->Under("uI"), (std::vector<size_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(catalog->Under("U"), std::vector<size_t>{}) << "a folder is matched whole";
    EXPECT_EQ(catalog->Under("UI/SUB"), std::vector<size_t>{4});
    // The path is given without its ending and finds both records of the picture; with ".png" it
    // finds none.
    EXPECT_EQ(catalog->OfFile("UI/ALPHA"), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(catalog->OfFile("ui/alpha.png"), std::vector<size_t>{});
    EXPECT_EQ(catalog->FindInFolder("UI", "ZETA"), std::vector<size_t>{5});
    EXPECT_EQ(catalog->FindInFolder("ui/sub", "Gamma"), std::vector<size_t>{4});
    // Unlike Under, this looks only at files directly in the folder, and gamma lies one level
    // down.
    EXPECT_EQ(catalog->FindInFolder("ui", "Gamma"), std::vector<size_t>{});
}

TEST(AssetCatalog, OnlyPlainRelativePathsAreSafe) {
    // Dots are refused only when a whole path segment is "." or "..", so "a..b" and "...x" pass.
    // Empty segments, backslashes and drive letters are refused below.
    for (const char* safe : {"a.txt", "ui/Card.prefab.json", "a..b/c", "...x"}) {
        EXPECT_TRUE(AssetCatalog::IsSafeEntryPath(safe)) << safe;
    }
    for (const char* unsafe : {"", "/a", "../a", "a/../b", "a/..", "./a", "a//b", "a/", "a\\b", "C:a", "C:/a"}) {
        EXPECT_FALSE(AssetCatalog::IsSafeEntryPath(unsafe)) << unsafe;
    }
}

TEST(AudioClip, WavHeaderGivesLengthChannelsAndFrequency) {
    struct Case {
        int channels, rate, bits, frames;
        float length;
    };
    // The length is frames divided by rate, whatever the channels and bits: 120000 / 48000 is 2.5
    // s. A file with no frames is valid and has length 0.
    const Case cases[] = {
        {1, 44100, 16, 44100, 1.0f}, {2, 8000, 16, 2000, 0.25f}, {2, 22050, 8, 0, 0.0f}, {6, 48000, 24, 120000, 2.5f}};
    for (const Case& c : cases) {
        // Packs two values into one number for the trace: 2 channels at 8000 show as 2008000.
        SCOPED_TRACE(c.channels * 1000000 + c.rate);
        auto clip = AudioClip::FromWav("c", AssetTest::Wav(c.channels, c.rate, c.bits, c.frames), "test");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
    }
}

TEST(AudioClip, MalformedWavFilesFailWithAnError) {
    const auto good = AssetTest::Wav(1, 8000, 16, 100);
    auto cut = [&](size_t n) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    };
    auto noFmt = good;
    noFmt[12] = 'x';  // the fmt chunk becomes an unknown one, so data comes first
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // Twelve bytes hold just the RIFF/WAVE header. Thirty bytes end inside the fmt chunk, whose
    // content starts at byte 20, so only 10 of its bytes are there.
    const Case cases[] = {
        {"empty", {}, "no RIFF/WAVE header"},
        {"header only", cut(12), "no data chunk"},
        {"fmt cut short", cut(30), "short fmt chunk"},
        {"data before fmt", noFmt, "data before a valid fmt chunk"},
    };
    Debug::SetConsoleEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        EXPECT_FALSE(AudioClip::FromWav("c", c.bytes, "clip.wav"));
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    }
    // 100 mono frames of 16 bits take 200 bytes. Dropping the last 100 leaves 100 bytes, which is
    // 50 frames.
    auto truncated = AudioClip::FromWav("c", cut(good.size() - 100), "clip.wav");
    ASSERT_TRUE(truncated) << "a data chunk cut short counts the frames that are there";
    EXPECT_EQ(truncated->samples(), 50);
    Debug::SetConsoleEnabled(true);
}

TEST(AudioClip, DescriptorGivesTheLength) {
    Debug::SetConsoleEnabled(false);
    auto clip = AudioClip::FromDescriptor("c", nlohmann::json{{"length", 2.5}, {"frequency", 1000}}, "t");
    ASSERT_TRUE(clip);
    // The sample count is derived from the descriptor: 2.5 s at 1000 a second is 2500.
    EXPECT_EQ(clip->samples(), 2500);
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    // Covers a missing, negative or non-numeric length, a wrong type for channels, a document that
    // is not an object, and a frequency too large for an integer. Each must log exactly one error.
    for (const char* bad :
         {R"({})", R"({"length":-1})", R"({"length":"long"})", R"({"length":1,"channels":"two"})", "[]",
          R"({"length":1,"frequency":1e21})"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_FALSE(AudioClip::FromDescriptor("c", nlohmann::json::parse(bad), "t"));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
    // The console switch is a static setting, so it is turned back on for the tests that run
    // later.
    Debug::SetConsoleEnabled(true);
}

TEST(Font, DescriptorGivesTheMetricsAndTheDynamicFlag) {
    Debug::SetConsoleEnabled(false);
    auto font = Font::FromDescriptor("f", nlohmann::json::parse(R"({"size": 20, "dynamic": true})"), "t");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->fontSize(), 20);
    // The metrics follow from the size: 20 gives a line height of 24 and a character width of 10.
    EXPECT_FLOAT_EQ(font->lineHeight(), 24.0f);
    EXPECT_FLOAT_EQ(font->characterWidth(), 10.0f);
    EXPECT_TRUE(font->dynamic());
    // An empty object is a valid descriptor, and a font is not dynamic unless the file says so.
    EXPECT_FALSE(Font::FromDescriptor("f", nlohmann::json::object(), "t")->dynamic());
    for (const char* bad : {R"({"size": 0})", R"({"dynamic": "yes"})", "[]"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_FALSE(Font::FromDescriptor("f", nlohmann::json::parse(bad), "t"));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
    Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace AssetRulesTestLocal
