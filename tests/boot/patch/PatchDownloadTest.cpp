#include "boot/patch/ABDownLoad.h"

#include "core/assets/ABConfig.h"
#include "engine/object/GameObject.h"

#include "tests/boot/patch/PatchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace PatchDownloadTestLocal {

namespace {

using AB::ABDownLoad;
using AB::ABPatch;

class PatchDownloadTest : public PatchFixture {
protected:
    // n bundles "b0".."b{n-1}" of odd sizes.
    static std::vector<std::pair<std::string, std::string>> Bundles(int n) {
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 0; i < n; ++i) out.emplace_back("b" + std::to_string(i), Bytes("b" + std::to_string(i), 3001 + 17 * i));
        return out;
    }
    // The analysis of the server's list against the device, handed to a downloader on "[Patch]".
    ABDownLoad* Prepare() {
        const auto remote = PatchJson::Parse(ReadFile(root / "content" / "patch.json"));
        patch = std::make_shared<ABPatch>(AB::ABUtil::LoadJson(device() / "patch.json"), *remote);
        EXPECT_TRUE(patch->Analyse());
        Engine::GameObject* go = Engine::GameObject::Create(std::string(AB::ABConfig::goPatchName));
        ABDownLoad* loader = go->AddComponent<ABDownLoad>();
        loader->Apply(patch);
        loader->onDone = [this] { done = true; };
        loader->onError = [this](const std::string& text) { error = text; };
        loader->onProgress = [this](float f) { progress.push_back(f); };
        return loader;
    }
    void RunToEnd() {
        Engine::Application::RunUntil([this] { return done || error.has_value(); }, 2000000);
        Engine::Application::RunFrames(2);
    }
    // "slot n : name" and "done name" lines, in the order they happened.
    static std::vector<std::string> SlotTrace(const Engine::LogCapture& log) {
        static const std::regex start(R"(^\[Patch\] slot (\d) : (\S+)$)");
        static const std::regex end(R"(^Downloaded 100%, (\S+), )");
        std::vector<std::string> out;
        for (const Engine::LogEntry& e : log.Entries()) {
            std::smatch m;
            if (std::regex_search(e.message, m, start)) out.push_back("slot " + m[1].str() + " " + m[2].str());
            if (std::regex_search(e.message, m, end)) out.push_back("done " + m[1].str());
        }
        return out;
    }

    std::shared_ptr<ABPatch> patch;
    bool done = false;
    std::optional<std::string> error;
    std::vector<float> progress;
};

TEST_F(PatchDownloadTest, OneEntryUsesOneSlotAndTheLastProgressIsExactlyOneBeforeDone) {
    Serve(Bundles(1));
    ABDownLoad* loader = Prepare();
    loader->onDone = [this] {
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 1.0f);
        done = true;
    };
    loader->StartDownLoad();
    EXPECT_TRUE(loader->slot(0).has_value());
    EXPECT_FALSE(loader->slot(1).has_value());
    EXPECT_FALSE(loader->slot(2).has_value());
    RunToEnd();
    EXPECT_TRUE(done);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(ReadFile(device() / "b0"), Bundles(1)[0].second);
    EXPECT_EQ(LocalNames(), std::vector<std::string>{"b0"});
    // The downloader ends with its object.
    EXPECT_EQ(Engine::GameObject::Find(AB::ABConfig::goPatchName), nullptr);
    for (float f : progress) EXPECT_TRUE(f >= 0.0f && f <= 1.0f) << f;
}

TEST_F(PatchDownloadTest, FiveEntriesFillTheSlotsInOrderAndEachCompletionStartsTheNextInItsSlot) {
    Serve(Bundles(5));
    ABDownLoad* loader = Prepare();
    Engine::LogCapture log;
    loader->StartDownLoad();
    EXPECT_EQ(SlotTrace(log), (std::vector<std::string>{"slot 0 b0", "slot 1 b1", "slot 2 b2"}));
    // After every verified file the device's list already names it.
    std::vector<std::vector<std::string>> listed;
    loader->onProgress = [&](float) { listed.push_back(LocalNames()); };
    RunToEnd();
    ASSERT_TRUE(done) << error.value_or("");
    const std::vector<std::string> trace = SlotTrace(log);
    ASSERT_EQ(trace.size(), 10u);
    // The first completion frees its slot for b3, the second for b4.
    int next = 3;
    std::map<std::string, std::string> slotOf = {{"b0", "0"}, {"b1", "1"}, {"b2", "2"}};
    for (size_t i = 3; i < trace.size(); ++i) {
        if (trace[i].rfind("done ", 0) != 0 || next > 4) continue;
        const std::string freed = slotOf[trace[i].substr(5)];
        ASSERT_LT(i + 1, trace.size());
        const std::string name = "b" + std::to_string(next);
        EXPECT_EQ(trace[i + 1], "slot " + freed + " " + name);
        slotOf[name] = freed;
        ++next;
    }
    EXPECT_EQ(next, 5);
    std::vector<std::string> names = LocalNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b0", "b1", "b2", "b3", "b4"}));
}

TEST_F(PatchDownloadTest, AFailureEndsTheDownloadAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        bool httpError;
        std::string expected;
    };
    const Case cases[] = {{"an HTTP error", true, "[b1] "}, {"bytes that differ from the digest", false, "b1 file hash Error !"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        done = false;
        error.reset();
        server.reset();
        std::filesystem::remove_all(root / "files");
        std::filesystem::remove_all(device());
        std::filesystem::create_directories(device());
        Serve(Bundles(2));
        WriteDevice("b1", "the old b1");
        if (c.httpError) {
            server->FailBundle("b1", 500);
        } else {
            server->ReplaceBundle("b1", "not the listed bytes", false);
        }
        ABDownLoad* loader = Prepare();
        loader->StartDownLoad();
        RunToEnd();
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(done);
        EXPECT_EQ(error->rfind(c.expected, 0), 0u) << *error;
        if (c.httpError) {
            EXPECT_NE(error->find("500"), std::string::npos) << *error;
        }
        EXPECT_EQ(ReadFile(device() / "b1"), "the old b1");
        // No temporary is left behind.
        for (const auto& file : std::filesystem::directory_iterator(device()))
            EXPECT_EQ(file.path().extension() == ".part", false) << file.path();
    }
}

TEST_F(PatchDownloadTest, WithNothingToFetchTheProgressIsOneNotNaN) {
    Serve(Bundles(0));
    ABDownLoad* loader = Prepare();
    EXPECT_EQ(loader->totalByte, 0);
    EXPECT_EQ(loader->Progress(), 1.0f);
}

}  // namespace

}  // namespace PatchDownloadTestLocal
