/*
 * Checks how Assets answers when no source is bound and when the bound one holds an asset of
 * another kind than was asked. The fixture binds a small in-memory source that ignores the
 * requested kind, so the filtering seen here has to happen in the typed calls above it.
 * Synchronous requests go straight through Assets, while asynchronous ones run as a coroutine on a
 * host object and need one frame to be answered. The binding is shared by the whole process, so
 * each test hands back the one it found.
 */
#include "base/assets/AssetSource.h"

#include "engine/asset/Sprite.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/task/Wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AssetSourceTestLocal {

namespace {

// Answers whatever it holds under the path, whatever kind was asked: the typed calls must sort
// out the kind themselves.
class HeldSource : public AssetSource {
public:
    std::shared_ptr<Engine::Asset> Load(std::string_view path, std::string_view name,
                                        std::optional<Engine::AssetKind> kind,
                                        bool (*)(const Engine::Asset&)) override {
        // The kind is noted before the lookup, so a miss records it too. It plays no part in
        // finding the asset: "TBL" and "Sample" join to the key "TBL/Sample" and whatever lies
        // there is returned.
        askedKind = kind;
        auto it = held.find(std::string(path) + "/" + std::string(name));
        return it == held.end() ? nullptr : it->second;
    }
    std::vector<std::shared_ptr<Engine::Asset>> LoadAll(std::string_view, std::optional<Engine::AssetKind>) override {
        std::vector<std::shared_ptr<Engine::Asset>> all;
        for (const auto& [key, asset] : held) all.push_back(asset);
        return all;
    }
    // Waits one frame before filling in the asset, so the callback cannot run inside the call that
    // started the coroutine. It asks Load with no kind, which also leaves askedKind empty
    // afterwards.
    Engine::Task LoadAsync(std::shared_ptr<AsyncAssetData> asset, std::function<void(AsyncAssetData&)> onResult) override {
        co_await Engine::WaitForNextFrame();
        asset->assetData = Load(asset->assetPath, asset->assetName, std::nullopt, nullptr);
        onResult(*asset);
    }
    void UnloadSceneAssets() override {}

    std::map<std::string, std::shared_ptr<Engine::Asset>> held;
    std::optional<Engine::AssetKind> askedKind;
};

constexpr std::string_view UnboundLine = "[Assets] no asset source is bound (Assets::Bind)";

class AssetSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // Taken before any test binds its own source, so TearDown can put it back.
        before_ = Assets::Bound();
        source_.held["TBL/Sample"] = text_;
        source_.held["Texture/Icon"] = texture_;
    }
    // source_ dies with the fixture, so leaving it bound would give later tests a dangling
    // pointer.
    void TearDown() override { Assets::Bind(before_); }

    // Runs one request through Assets on a host; what it answered, once a frame has passed.
    std::vector<std::string> LoadAsync(const std::string& path, const std::string& name) {
        auto* host = Engine::GameObject::Create("Host")->AddComponent<Engine::MonoBehaviour>();
        std::vector<std::string> answers;
        auto request = std::make_shared<AsyncAssetData>(1, path, name, nullptr);
        // The callback writes to a local by reference, so the answer has to come during the single
        // frame run below, before this method returns.
        host->StartCoroutine(Assets::LoadAsyncAsset(request, [&answers](AsyncAssetData& answered) {
            answers.push_back(answered.assetData ? answered.assetData->name : "(empty)");
        }));
        // An answer that is already here came too early. The extra entry in front makes the
        // caller's comparison fail with a readable reason.
        if (!answers.empty()) answers.insert(answers.begin(), "answered within the call");
        Engine::Application::RunFrame();
        return answers;
    }

    AssetSource* before_ = nullptr;
    HeldSource source_;
    std::shared_ptr<Engine::TextAsset> text_ = std::make_shared<Engine::TextAsset>("Sample", "a,b");
    std::shared_ptr<Engine::Texture2D> texture_ = std::make_shared<Engine::Texture2D>(2, 2, "Icon");
};

TEST_F(AssetSourceTest, UnboundEveryCallAnswersNothingAndTheLineIsLoggedOncePerUnbinding) {
    Assets::Bind(nullptr);
    Engine::LogCapture log;
    EXPECT_FALSE(Assets::LoadAsset<Engine::TextAsset>("TBL", "Sample"));
    EXPECT_TRUE(Assets::LoadAllAssets<Engine::TextAsset>("TBL").empty());
    // The batch that waits on a request still ends: it is answered empty, never within the call.
    EXPECT_EQ(LoadAsync("TBL", "Sample"), std::vector<std::string>{"(empty)"});
    // Three calls were made without a source (one asset, all assets, one asynchronous), yet only
    // the first of them logs.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{std::string(UnboundLine)});

    Assets::Bind(&source_);
    EXPECT_TRUE(Assets::LoadAsset<Engine::TextAsset>("TBL", "Sample"));
    Assets::Bind(nullptr);
    EXPECT_FALSE(Assets::LoadAsset<Engine::TextAsset>("TBL", "Sample"));
    // Binding and unbinding again arms the message once more: one error from the first unbinding
    // plus one from the second gives 2.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(AssetSourceTest, BoundAnAssetOfAnotherKindAnswersNothing) {
    Assets::Bind(&source_);
    using Ask = std::function<std::shared_ptr<Engine::Asset>()>;
    struct Case {
        const char* what;
        Ask ask;
        std::shared_ptr<Engine::Asset> answer;
        // The kind the source must have been asked for, which shows that the typed call passes its
        // own type's kind along even when the answer is nothing.
        std::optional<Engine::AssetKind> askedKind;
    };
    const Case cases[] = {
        {"text as text", [] { return Assets::LoadAsset<Engine::TextAsset>("TBL", "Sample"); }, text_,
         Engine::TextAsset::Kind},
        {"text as a texture", [] { return Assets::LoadAsset<Engine::Texture2D>("TBL", "Sample"); }, nullptr,
         Engine::Texture2D::Kind},
        {"texture as its base class", [] { return Assets::LoadAsset<Engine::Texture>("Texture", "Icon"); }, texture_,
         Engine::Texture::Kind},
        {"texture as a sprite", [] { return Assets::LoadAsset<Engine::Sprite>("Texture", "Icon"); }, nullptr,
         Engine::Sprite::Kind},
        {"missing", [] { return Assets::LoadAsset<Engine::TextAsset>("TBL", "Missing"); }, nullptr,
         Engine::TextAsset::Kind},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, a kind left by the previous row could satisfy the check for a call
        // that never reached the source.
        source_.askedKind.reset();
        EXPECT_EQ(c.ask(), c.answer);
        EXPECT_EQ(source_.askedKind, c.askedKind);
    }
    // The source returns both the text and the texture here, so getting just the text back shows
    // that the typed call drops the other kind.
    std::vector<std::shared_ptr<Engine::TextAsset>> texts{text_};
    EXPECT_EQ(Assets::LoadAllAssets<Engine::TextAsset>("TBL"), texts);
    EXPECT_EQ(LoadAsync("Texture", "Icon"), std::vector<std::string>{"Icon"});
    // A wrong kind or a missing asset is an ordinary empty answer; none of the requests above may
    // log an error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace AssetSourceTestLocal
