/*
 * Packs a small source folder into a bundle file for each test and then loads it back, checking
 * names, kinds, contents, sharing, unloading and error messages. Most tests open that file through
 * Load and ask the bundle for assets by name and kind. The async tests move work forward by
 * pumping the load queue, one step at a time. The damage tests write their own archives or alter
 * the packed bytes. Loaded bundles are registered globally, so a test that loads the same content
 * again has to unload it first.
 */
#include "engine/asset/AssetBundle.h"

#include "engine/asset/AssetBundleCreateRequest.h"
#include "engine/asset/AssetBundleRequest.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/AudioClip.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Font.h"
#include "engine/asset/Material.h"
#include "engine/asset/Md5.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Shader.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/asset/VideoClip.h"
#include "engine/log/Debug.h"
#include "tests/engine/asset/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace AssetBundleTestLocal {

namespace {

using namespace Engine;
using AssetTest::fs::path;

// One bundle holding a file of every kind the packer knows.
class AssetBundleTest : public AssetTest::AssetFixture {
protected:
    // The base set-up runs before the first file is written. The file contents below are chosen so
    // that later tests can check exact numbers against them.
    void SetUp() override {
        AssetFixture::SetUp();
        // Three bytes of byte-order mark and nine of text make the 12 bytes checked later, while
        // text() leaves the mark out.
        Write("src/notes.txt", "\xEF\xBB\xBFline one\n");
        // The length is passed explicitly because the data starts with a zero byte, at which a
        // plain C string would end.
        Write("src/blob.bytes", std::string("\x00\xFF\x10", 3));
        Write("src/ui/Panel.prefab.json", R"({"name":"Panel","children":[]})");
        Write("src/Runner.controller.json", R"({"layers":[{"name":"Base"}]})");
        // Field has a sprite sheet file beside it, so it yields a texture and the two named
        // sprites, but no sprite called "Field".
        WriteBytes("src/Field.png", AssetTest::GradientPng(4, 2));
        Write("src/Field.sprites.json", R"({"pixelsPerUnit":50,"sprites":[
            {"name":"field_left","rect":[0,0,2,2]},
            {"name":"field_right","rect":[2,0,2,2],"pivot":[0,1],"border":[1,0,0,1]}]})");
        // With no sheet file beside it, this picture yields both a texture and a sprite covering
        // the whole image, both named "Plain".
        WriteBytes("src/Plain.png", AssetTest::GradientPng(2, 2));
        Write("src/Icons.atlas.json", R"({"packables":["Field"]})");
        WriteBytes("src/cheer.wav", AssetTest::Wav(2, 8000, 16, 4000));
        Write("src/bell.clip.json", R"({"length":2.5})");
        Write("src/intro.video.json", R"({"length":3,"width":640,"height":360})");
        Write("src/Score.font.json", R"({"size":20})");
        Write("src/Unlit.shader.json", R"({"name":"Custom/Unlit","properties":[{"name":"_Color","type":"Color"}]})");
        // The material refers to its shader by asset name, "Unlit", and not by the "Custom/Unlit"
        // written inside the shader file.
        Write("src/Grass.mat.json", R"({"shader":"Unlit","colors":{"_Color":[0,1,0]},"floats":{"_Gloss":0.25},
            "textures":{"_MainTex":"Field"},"keywords":["FOG_ON"]})");
        // A file type the packer has no kind for is still packed, and is listed as Other.
        Write("src/readme.md", "not an asset kind");
        // The bundle is written beside src and not inside it, so it is no part of the folder being
        // packed.
        bundleFile = dir / "out" / "every";
        ASSERT_TRUE(BundleWriter::PackFolder(dir / "src", "every", bundleFile));
    }

    // A failed load is recorded here but does not stop the test, so callers assert on the result
    // before they use it.
    std::shared_ptr<AssetBundle> Load() {
        auto bundle = AssetBundle::LoadFromFile(bundleFile.string());
        EXPECT_TRUE(bundle);
        return bundle;
    }

    static std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

    // A hand-made manifest of one text entry "hello" and one asset reading `assetEntry`.
    static std::vector<std::uint8_t> Manifest(const std::string& entryPath, const std::string& assetEntry) {
        // Path and asset entry are separate arguments so that a test can make them disagree. The
        // size and digest do match "hello", which leaves the paths as the only thing wrong. The
        // extra pair of braces turns entries and assets into arrays of one object each.
        const nlohmann::json doc = {
            {"format", 1},
            {"name", "bad"},
            {"entries", {{{"path", entryPath}, {"size", 5}, {"md5", Md5::Hex("hello")}}}},
            {"assets", {{{"name", "a"}, {"kind", "Text"}, {"entry", assetEntry}}}}};
        return Bytes(doc.dump());
    }

    path bundleFile;
};

TEST_F(AssetBundleTest, LoadsEachKindByName) {
    struct Case {
        const char* name;
        AssetKind kind;
    };
    // "Plain" is asked for as a sprite although a texture has the same name, so the kind must take
    // part in the lookup.
    const Case cases[] = {
        {"notes", AssetKind::Text},          {"blob", AssetKind::Bytes},         {"Panel", AssetKind::Prefab},
        {"Runner", AssetKind::Controller},   {"Field", AssetKind::Texture},      {"field_left", AssetKind::Sprite},
        {"Plain", AssetKind::Sprite},        {"Icons", AssetKind::SpriteAtlas},  {"cheer", AssetKind::AudioClip},
        {"bell", AssetKind::AudioClip},      {"intro", AssetKind::VideoClip},    {"Score", AssetKind::Font},
        {"Unlit", AssetKind::Shader},        {"Grass", AssetKind::Material},     {"readme", AssetKind::Other},
    };
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name, "every");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = bundle->LoadAsset(c.name, c.kind);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->kind(), c.kind);
        EXPECT_EQ(bundle->LoadAsset(c.name, c.kind), asset) << "a second load gives the same object";
    }
}

// Follows values written in SetUp through packing and loading, kind by kind.
TEST_F(AssetBundleTest, AssetsCarryTheirFileContent) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);

    auto notes = bundle->LoadAsset<TextAsset>("notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "line one\n");
    EXPECT_EQ(notes->bytes().size(), 12u) << "bytes keep the byte-order mark";
    auto blob = bundle->LoadAsset<TextAsset>("blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->bytes(), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));

    auto panel = bundle->LoadAsset<PrefabAsset>("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->document().at("name"), "Panel");

    auto field = bundle->LoadAsset<Texture2D>("Field");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->width(), 4);
    EXPECT_EQ(field->height(), 2);
    EXPECT_EQ(field->GetPixel32(3, 1), Color32(48, 16, 7, 255));

    auto right = bundle->LoadAsset<Sprite>("field_right");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->texture(), field) << "sprites share their sheet's texture";
    EXPECT_EQ(right->rect(), Rect(2, 0, 2, 2));
    // The sheet gives the pivot as a fraction of the sprite, and the sprite holds it in pixels:
    // (0, 1) of a 2 by 2 rect becomes (0, 2).
    EXPECT_EQ(right->pivot(), Vector2(0, 2));
    EXPECT_EQ(right->border(), Vector4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(right->pixelsPerUnit(), 50.0f);
    auto plain = bundle->LoadAsset<Sprite>("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->rect(), Rect(0, 0, 2, 2));

    auto cheer = bundle->LoadAsset<AudioClip>("cheer");
    ASSERT_TRUE(cheer);
    // 4000 frames at 8000 a second last 0.5 s; the two channels do not change the length.
    EXPECT_FLOAT_EQ(cheer->length(), 0.5f);
    EXPECT_EQ(cheer->channels(), 2);
    auto bell = bundle->LoadAsset<AudioClip>("bell");
    ASSERT_TRUE(bell);
    EXPECT_FLOAT_EQ(bell->length(), 2.5f);

    auto intro = bundle->LoadAsset<VideoClip>("intro");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->width(), 640);
    EXPECT_DOUBLE_EQ(intro->length(), 3.0);
    EXPECT_EQ(bundle->LoadAsset<Font>("Score")->fontSize(), 20);
    EXPECT_EQ(bundle->LoadAsset<Shader>("Unlit")->name, "Custom/Unlit");

    auto grass = bundle->LoadAsset<Material>("Grass");
    ASSERT_TRUE(grass);
    // The file lists three colour components, and the missing alpha becomes 1.
    EXPECT_EQ(grass->GetColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(grass->GetFloat("_Gloss"), 0.25f);
    // The comparison is by pointer: the material resolves its texture to the very object the
    // bundle hands out for "Field".
    EXPECT_EQ(grass->mainTexture(), field);
    EXPECT_TRUE(grass->IsKeywordEnabled("FOG_ON"));
    ASSERT_TRUE(grass->shader());
    EXPECT_EQ(grass->shader()->name, "Custom/Unlit");
}

TEST_F(AssetBundleTest, AnyKindLoadPrefersTheTextureOverItsSprite) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    // Without a kind, the name alone fits two assets, and the texture has to win every time.
    auto plain = bundle->LoadAsset("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind(), AssetKind::Texture);
}

TEST_F(AssetBundleTest, KindMismatchReturnsNullAndWarnsWithBothKinds) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    // Capturing starts after the load, so only messages from the lookups below are counted.
    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("notes", AssetKind::Texture));
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("Runner"));
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"AssetBundle 'every': asset 'notes' is Text, not Texture",
                                        "AssetBundle 'every': asset 'Runner' is Controller, not Sprite"}));
    // A name that does not exist is an ordinary result and returns null quietly. Only a name found
    // under another kind earns a warning, so the count stays at 2.
    EXPECT_FALSE(bundle->LoadAsset("missing", AssetKind::Text));
    EXPECT_EQ(log.Count(LogType::Warning), 2u) << "a plain miss is not logged";
}

TEST_F(AssetBundleTest, NamesMatchInAnyLetterCase) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    auto panel = bundle->LoadAsset("Panel", AssetKind::Prefab);
    EXPECT_EQ(bundle->LoadAsset("PANEL", AssetKind::Prefab), panel);
    EXPECT_EQ(bundle->LoadAsset("panel", AssetKind::Prefab), panel);
    EXPECT_TRUE(bundle->Contains("fIELD_lEFT"));
    // Assets go by their bare name, so a path with its folder does not match.
    EXPECT_FALSE(bundle->Contains("ui/Panel"));
}

TEST_F(AssetBundleTest, LoadAllAssetsGivesEveryAssetOfAKindInNameOrder) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    auto names = [](const auto& assets) {
        std::vector<std::string> out;
        for (const auto& a : assets) out.push_back(a->name);
        return out;
    };
    // The order ignores letter case; by plain byte order "Plain" would come before "field_left".
    EXPECT_EQ(names(bundle->LoadAllAssets<Sprite>()), (std::vector<std::string>{"field_left", "field_right", "Plain"}));
    EXPECT_EQ(names(bundle->LoadAllAssets(AssetKind::Text)), (std::vector<std::string>{"blob", "notes"}))
        << "text and bytes are both text assets";
    EXPECT_EQ(names(bundle->LoadAllAssets<AudioClip>()), (std::vector<std::string>{"bell", "cheer"}));
    // Each name is listed once, even "Plain", which stands for both a texture and a sprite.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"bell", "blob", "cheer", "Field", "field_left", "field_right", "Grass", "Icons",
                                        "intro", "notes", "Panel", "Plain", "readme", "Runner", "Score", "Unlit"}));
}

TEST_F(AssetBundleTest, AtlasHandsOutNamedCopiesOfItsSprites) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    auto atlas = bundle->LoadAsset<SpriteAtlas>("Icons");
    ASSERT_TRUE(atlas);
    // The atlas file names only the picture "Field", and that brings in both sprites cut from it.
    EXPECT_EQ(atlas->spriteCount(), 2);
    auto left = atlas->GetSprite("field_left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->name, "field_left(Clone)");
    auto original = bundle->LoadAsset<Sprite>("field_left");
    // Each sprite handed out is a separate object with "(Clone)" added to its name, while texture
    // and rect stay those of the original.
    EXPECT_NE(left, original);
    EXPECT_EQ(left->texture(), original->texture());
    EXPECT_EQ(left->rect(), original->rect());
    // The atlas recognises its own source sprites here, not the copies it hands out.
    EXPECT_FALSE(atlas->CanBindTo(left.get()));
    EXPECT_TRUE(atlas->CanBindTo(original.get()));
    // Lookup goes by the original name, so the name of a copy finds nothing.
    EXPECT_FALSE(atlas->GetSprite("field_left(Clone)"));
    EXPECT_FALSE(atlas->GetSprite("Field_Left")) << "atlas names are exact";
    std::vector<std::string> names;
    for (const auto& s : atlas->GetSprites()) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"field_left(Clone)", "field_right(Clone)"}));
}

TEST_F(AssetBundleTest, AsyncLoadAdvancesOverFramesAndFinishes) {
    const auto size = static_cast<size_t>(AssetTest::fs::file_size(bundleFile));
    // Rounding up makes the file take exactly three steps. With 1000 bytes the step is 334: two
    // steps reach 668 and the third passes the end.
    const size_t step = size / 3 + 1;
    AssetLoadQueue::SetBytesPerStep(step);
    auto request = AssetBundle::LoadFromFileAsync(bundleFile.string());
    int completions = 0;
    request->OnCompleted([&](AsyncOperation&) { ++completions; });
    EXPECT_FALSE(request->isDone()) << "nothing happens before the first frame";
    std::vector<float> progress;
    // The limit of 10 frames ends the loop even if the request never finishes; the count of 3 is
    // asserted afterwards.
    for (int frame = 0; frame < 10 && !request->isDone(); ++frame) {
        AssetLoadQueue::Pump();
        progress.push_back(request->progress());
    }
    ASSERT_EQ(progress.size(), 3u);
    // Reading the file accounts for the first 0.9 of the progress. In the 1000-byte example the
    // values are about 0.30 and 0.60, and the last step jumps to 1 when the bundle is ready.
    EXPECT_FLOAT_EQ(progress[0], 0.9f * static_cast<float>(step) / static_cast<float>(size));
    EXPECT_FLOAT_EQ(progress[1], 0.9f * static_cast<float>(2 * step) / static_cast<float>(size));
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    // The callback was added before the first pump and has to run once, not once per step.
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(request->assetBundle);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(),
              (std::vector<std::shared_ptr<AssetBundle>>{request->assetBundle}));
    EXPECT_EQ(AssetLoadQueue::pendingCount(), 0u);

    // An asset request also waits for a pump, even though its bundle is already loaded. It gives
    // the same object as a direct load, whatever the letter case of the name.
    auto assetRequest = request->assetBundle->LoadAssetAsync<PrefabAsset>("panel");
    EXPECT_FALSE(assetRequest->isDone());
    AssetLoadQueue::Pump();
    ASSERT_TRUE(assetRequest->isDone());
    EXPECT_EQ(assetRequest->asset, request->assetBundle->LoadAsset("Panel", AssetKind::Prefab));
}

TEST_F(AssetBundleTest, ABundleLoadedTwiceIsRefused) {
    auto first = Load();
    ASSERT_TRUE(first);
    // The copy has another path but the same content, which shows that the check does not rest on
    // the path alone.
    AssetTest::fs::copy_file(bundleFile, dir / "copy");
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(bundleFile.string()));
    EXPECT_FALSE(AssetBundle::LoadFromFile((dir / "out" / ".." / "out" / "every").string()))
        << "same file, other spelling";
    EXPECT_FALSE(AssetBundle::LoadFromFile((dir / "copy").string())) << "same bundle from another file";
    // A refused async load still completes; it is done but carries no bundle. Together with the
    // three direct loads above, that makes four errors.
    auto async = AssetBundle::LoadFromFileAsync(bundleFile.string());
    AssetLoadQueue::Pump();
    ASSERT_TRUE(async->isDone());
    EXPECT_FALSE(async->assetBundle);
    EXPECT_EQ(log.Count(LogType::Error), 4u);
    EXPECT_TRUE(log.Contains(LogType::Error, "another AssetBundle with the same files is already loaded"));
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    // Unloading takes the bundle off the loaded list, which is what permits the next load of the
    // same file.
    first->Unload(false);
    EXPECT_TRUE(AssetBundle::LoadFromFile(bundleFile.string())) << "an unloaded bundle may be loaded again";
}

TEST_F(AssetBundleTest, TwoAsyncLoadsOfOneFileGiveOneBundle) {
    // Small steps spread the reading over many pumps. Neither file is loaded when both requests
    // are made, so the clash can only be found later, while they are being worked on.
    AssetLoadQueue::SetBytesPerStep(64);
    auto a = AssetBundle::LoadFromFileAsync(bundleFile.string());
    auto b = AssetBundle::LoadFromFileAsync(bundleFile.string());
    LogCapture log;
    for (int i = 0; i < 1000 && !(a->isDone() && b->isDone()); ++i) AssetLoadQueue::Pump();
    // The request made first gets the bundle, and the second ends without one after a single
    // error.
    EXPECT_TRUE(a->assetBundle);
    EXPECT_FALSE(b->assetBundle);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(AssetBundleTest, UnloadWithObjectsDestroysThemAndWithoutKeepsThem) {
    auto bundle = Load();
    ASSERT_TRUE(bundle);
    auto kept = bundle->LoadAsset<TextAsset>("notes");
    // Passing false drops the bundle but leaves its assets alive, so the text can still be read.
    // The bundle object itself then refuses further loads with an error.
    bundle->Unload(false);
    EXPECT_FALSE(kept->isDestroyed());
    EXPECT_EQ(kept->text(), "line one\n");
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("notes"));
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundle 'every' was unloaded"));

    auto again = Load();
    ASSERT_TRUE(again);
    auto texture = again->LoadAsset<Texture2D>("Field");
    auto sprite = again->LoadAsset<Sprite>("field_left");
    // Passing true destroys the loaded assets as well. The shared pointers held here stay valid,
    // so the destroyed flag can still be read through them.
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_TRUE(texture->isDestroyed());
    EXPECT_TRUE(sprite->isDestroyed());
    EXPECT_TRUE(again->isUnloaded());
}

TEST_F(AssetBundleTest, DamagedBundlesAreRefusedWithAnError) {
    struct Case {
        const char* label;
        BundleWriter::Entries entries;  // empty: the file holds `raw` instead
        std::string raw;
        const char* error;
    };
    // Half of a real bundle stands for a file whose copying was broken off.
    const auto good = ReadBytes(bundleFile);
    const std::string half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const auto hello = Bytes("hello");
    // Each row breaks one thing, from the file as a whole down to a single manifest reference. An
    // empty file is reported as lacking a manifest, not as unreadable. In the last row b.txt is in
    // the archive but not among the manifest's entries, and that counts as lacking too.
    const Case cases[] = {
        {"empty file", {}, "", "has no readable manifest"},
        {"not a zip", {}, "this is no archive", "is not a readable bundle"},
        {"cut short", {}, half, "is not a readable bundle"},
        {"no manifest", {{"a.txt", hello}}, "", "has no readable manifest"},
        {"manifest not JSON", {{"__manifest.json", Bytes("{nope")}, {"a.txt", hello}}, "", "not a JSON object"},
        {"parent path", {{"__manifest.json", Manifest("../a.txt", "../a.txt")}, {"../a.txt", hello}}, "",
         "manifest path '../a.txt' escapes the bundle"},
        {"absolute path", {{"__manifest.json", Manifest("/etc/a.txt", "/etc/a.txt")}, {"/etc/a.txt", hello}}, "",
         "manifest path '/etc/a.txt' escapes the bundle"},
        {"missing entry", {{"__manifest.json", Manifest("a.txt", "a.txt")}}, "",
         "manifest names entry 'a.txt' that the archive lacks"},
        {"asset entry not listed",
         {{"__manifest.json", Manifest("a.txt", "b.txt")}, {"a.txt", hello}, {"b.txt", hello}},
         "",
         "manifest names entry 'b.txt' that the archive lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const path file = dir / "damaged";
        // No entries means the file is written from the raw text, which may itself be empty, as in
        // the first row.
        if (c.entries.empty()) {
            Write("damaged", c.raw);
        } else {
            std::string error;
            ASSERT_TRUE(BundleWriter::WriteZip(c.entries, file, error)) << error;
        }
        LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile(file.string()));
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        // A refused bundle must not stay registered, or it would affect the rows that follow.
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    }
}

TEST_F(AssetBundleTest, ADamagedByteAnywhereIsLoggedAndNeverFatal) {
    const auto good = ReadBytes(bundleFile);
    const path file = dir / "flipped";
    size_t refused = 0;
    // Trying each fifth byte still reaches all regions of the file while keeping the number of
    // loads down.
    for (size_t at = 0; at < good.size(); at += 5) {
        auto bytes = good;
        // XOR with a value other than zero changes the byte whatever it was, so no round tests an
        // undamaged file.
        bytes[at] ^= 0x5A;
        AssetTest::fs::remove(file);
        WriteBytes("flipped", bytes);
        LogCapture log;
        auto bundle = AssetBundle::LoadFromFile(file.string());
        // Damage may show up on opening or only later. If the bundle is refused, there has to be
        // an error in the log; if it opens, loading everything in it must still come through.
        if (!bundle) {
            ++refused;
            EXPECT_GT(log.Count(LogType::Error), 0u) << "byte " << at;
            continue;
        }
        bundle->LoadAllAssets();
        // Without this, the next round's nearly identical bundle could be refused as already
        // loaded, and not for its damage.
        bundle->Unload(true);
    }
    // Makes sure that at least some of the damage was noticed on opening.
    EXPECT_GT(refused, 0u);
}

TEST_F(AssetBundleTest, AnEntryThatDisagreesWithItsDigestFailsAlone) {
    nlohmann::json manifest = {{"format", 1}, {"name", "tampered"}, {"entries", nlohmann::json::array()}};
    for (const auto& [name, content] : {std::pair{"a", "hello"}, std::pair{"b", "world"}}) {
        const std::string entry = std::string(name) + ".txt";
        // The digest for a.txt is that of "hello", while the archive below holds "HELLO". Both are
        // five bytes, so the size agrees and only the digest can tell them apart.
        manifest["entries"].push_back({{"path", entry}, {"size", 5}, {"md5", Md5::Hex(content)}});
        // The manifest has no "assets" key at first; the first push_back turns the new null value
        // into an array.
        manifest["assets"].push_back({{"name", name}, {"kind", "Text"}, {"entry", entry}});
    }
    std::string error;
    const BundleWriter::Entries entries = {
        {"__manifest.json", Bytes(manifest.dump())}, {"a.txt", Bytes("HELLO")}, {"b.txt", Bytes("world")}};
    ASSERT_TRUE(BundleWriter::WriteZip(entries, dir / "t", error)) << error;
    // Opening succeeds, because the digest of an entry is compared when its asset is loaded and
    // not before.
    auto bundle = AssetBundle::LoadFromFile((dir / "t").string());
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("a"));
    EXPECT_TRUE(log.Contains(LogType::Error, "entry 'a.txt' does not match its manifest digest"));
    // The neighbour with a correct digest loads as usual after the failure.
    auto b = bundle->LoadAsset<TextAsset>("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text(), "world");
}

}  // namespace

}  // namespace AssetBundleTestLocal
