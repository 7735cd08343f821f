#include "boot/patch/ABPatch.h"

#include "tests/boot/patch/PatchFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PatchAnalysisTestLocal {

namespace {

using AB::ABPatch;

class PatchAnalysisTest : public PatchFixture {
protected:
    static std::vector<std::string> Queued(const ABPatch& patch) {
        std::vector<std::string> names;
        for (int i = 0; i < patch.downLoadCount(); ++i) names.push_back(patch.Get(i)->bundleName);
        return names;
    }
};

TEST_F(PatchAnalysisTest, AFirstStartQueuesEveryBundleWithTheSummedTotal) {
    const std::string a = Bytes("a", 101), b = Bytes("b", 2003), c = Bytes("c", 7);
    ABPatch patch(std::nullopt, List({Entry("a", a), Entry("b", b), Entry("c", c)}));
    ASSERT_TRUE(patch.Analyse());
    EXPECT_TRUE(patch.isNeedPatch());
    EXPECT_EQ(Queued(patch), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(patch.totalDownLoadBytes, 101 + 2003 + 7);
    EXPECT_EQ(patch.Get(3), nullptr);
    // Nothing was verified, so no list is written yet.
    EXPECT_FALSE(std::filesystem::exists(device() / "patch.json"));
}

TEST_F(PatchAnalysisTest, WhatIsQueuedRestsOnTheFilesAndTheirDigests) {
    const std::string a = Bytes("a", 300), b = Bytes("b", 301);
    struct Case {
        const char* name;
        std::string onDevice;         // bytes of b on the device; empty: no file
        std::string listedDigest;     // b's digest in the remote list
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {"a matching file", b, Engine::Md5::Hex(b), {}},
        {"a damaged file, although both lists agree", b.substr(0, 200) + "x", Engine::Md5::Hex(b), {"b"}},
        {"a missing file", "", Engine::Md5::Hex(b), {"b"}},
        {"a digest listed in upper case", b, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(device());
        std::filesystem::create_directories(device());
        WriteDevice("a", a);
        if (!c.onDevice.empty()) WriteDevice("b", c.onDevice);
        PatchData entryB = Entry("b", b);
        entryB.hash1 = c.listedDigest.empty() ? std::string() : c.listedDigest;
        if (c.listedDigest.empty())
            for (char ch : Engine::Md5::Hex(b)) entryB.hash1 += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const PatchJson both = List({Entry("a", a), entryB});
        ABPatch patch(both, both);
        ASSERT_TRUE(patch.Analyse());
        EXPECT_EQ(Queued(patch), c.queued);
        EXPECT_EQ(patch.isNeedPatch(), !c.queued.empty());
    }
}

TEST_F(PatchAnalysisTest, ADroppedBundleIsDeletedFromDiskAndListAndFilesNoListNamesStay) {
    const std::string a = Bytes("a", 50), old = Bytes("old", 60), gone = Bytes("gone", 70);
    WriteDevice("a", a);
    WriteDevice("old", old);
    WriteDevice("mine", "neither list names this");
    WriteLocalList(List({Entry("a", a), Entry("old", old), Entry("gone", gone)}));
    Engine::LogCapture log;
    ABPatch patch(AB::ABUtil::LoadJson(device() / "patch.json"), List({Entry("a", a)}));
    ASSERT_TRUE(patch.Analyse());
    EXPECT_FALSE(patch.isNeedPatch());
    EXPECT_FALSE(std::filesystem::exists(device() / "old"));
    EXPECT_TRUE(std::filesystem::exists(device() / "mine"));
    EXPECT_EQ(LocalNames(), std::vector<std::string>{"a"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "File Deleted : " + (device() / "old").string()));
    // Already gone: a warning, and the entry still leaves the list.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "File Deleted Error! : " + (device() / "gone").string()));
}

TEST_F(PatchAnalysisTest, AnUnsafeNameOrFolderIsRefusedAndNothingIsWrittenOrDeleted) {
    const std::string a = Bytes("a", 40);
    struct Case {
        const char* dir;
        const char* name;
    };
    const Case cases[] = {{"bundles", "../a"}, {"bundles", "sub/a"}, {"bundles", ""},  {"bundles", ".."},
                          {"../up", "a"},      {"/abs", "a"},        {"a/../b", "a"}, {"", "a"},
                          {"bundles\\x", "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " | " + c.name);
        WriteDevice("old", "old");
        WriteLocalList(List({Entry("old", "old")}));
        const std::string before = ReadFile(device() / "patch.json");
        PatchData bad = Entry("a", a);
        bad.dir = c.dir;
        bad.bundleName = c.name;
        ABPatch patch(AB::ABUtil::LoadJson(device() / "patch.json"), List({Entry("b", a), bad}));
        EXPECT_FALSE(patch.Analyse());
        EXPECT_FALSE(patch.isNeedPatch());
        EXPECT_TRUE(std::filesystem::exists(device() / "old"));
        EXPECT_EQ(ReadFile(device() / "patch.json"), before);
    }
    EXPECT_TRUE(ABPatch::IsSafeDir("bundles/sub"));
}

TEST_F(PatchAnalysisTest, TwoEntriesOfOneNameAreBothQueuedButOneEntryOnlyOnce) {
    const std::string a = Bytes("a", 10);
    ABPatch patch(std::nullopt, List({Entry("a", a), Entry("a", a)}));
    ASSERT_TRUE(patch.Analyse());
    EXPECT_EQ(Queued(patch), (std::vector<std::string>{"a", "a"}));
    patch.UpdateDownLoadList(patch.remotePatchJson.GetList()->front());
    EXPECT_EQ(patch.downLoadCount(), 2);
    EXPECT_EQ(patch.totalDownLoadBytes, 20);
}

TEST_F(PatchAnalysisTest, AVerifiedFileTheLocalListLacksIsAddedAndAnUnreadableListIsRebuilt) {
    const std::string a = Bytes("a", 33), b = Bytes("b", 34);
    WriteDevice("a", a);
    WriteDevice("b", b);
    struct Case {
        const char* name;
        std::string localText;  // empty: no local list file
    };
    const Case cases[] = {{"a list that forgot b", List({Entry("a", a)}).ToJson()},
                          {"a list cut short", R"({"patchData":[{"dir":"bundles","bundleN)"},
                          {"no list at all", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(device() / "patch.json");
        if (!c.localText.empty()) WriteFile(device() / "patch.json", c.localText);
        ABPatch patch(AB::ABUtil::LoadJson(device() / "patch.json"), List({Entry("a", a), Entry("b", b)}));
        ASSERT_TRUE(patch.Analyse());
        EXPECT_FALSE(patch.isNeedPatch());
        EXPECT_EQ(LocalNames(), (std::vector<std::string>{"a", "b"}));
    }
}

TEST(PatchJsonTest, ListOperationsTakeTheFirstEntryOfANameAndTheTextRoundTrips) {
    Engine::LogCapture quiet;
    Engine::Debug::SetConsoleEnabled(false);
    PatchJson list;
    EXPECT_EQ(list.GetList(), nullptr);
    list.Delete("x");
    list.Add({"d", "a", "1", "", 1});
    list.Add({"d", "b", "2", "", 2});
    list.Add({"d", "a", "3", "", 3});
    list.UpdateData({"d", "a", "4", "", 4});
    list.UpdateData({"d", "c", "5", "", 5});
    list.Delete("a");
    std::vector<std::string> seen;
    for (const PatchData& e : *list.GetList()) seen.push_back(e.bundleName + e.hash1);
    EXPECT_EQ(seen, (std::vector<std::string>{"b2", "a3", "c5"}));
    EXPECT_EQ(list.ToJson().rfind(R"({"patchData":[{"dir":"d","bundleName":"b","hash1":"2","hash2":"","bytes":2})", 0), 0u);
    const auto again = PatchJson::Parse(list.ToJson());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->ToJson(), list.ToJson());
    for (const char* text : {"", "[]", "{\"patchData\":7}", "{\"patchData\":[{\"bytes\":\"x\"}]}", "{"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PatchJson::Parse(text).has_value());
    }
    EXPECT_TRUE(AB::ABPatch::SameDigest("ABCdef", "abcDEF"));
    EXPECT_FALSE(AB::ABPatch::SameDigest("abc", "abcd"));
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace PatchAnalysisTestLocal
