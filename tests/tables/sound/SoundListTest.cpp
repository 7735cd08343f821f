/*
 * Checks the sound list and the sound group table: how a group and a play type form a row's key,
 * how rows are read, and what a miss, a repeated key or a bad cell leads to. Tests hand CSV text
 * to the loader, initialize a singleton table from it and then look entries up. The last test does
 * so with the sample data and also loads the audio clips its paths name. Because the tables
 * outlive a test, the fixture empties both before and after each one.
 */
#include "tests/tables/MatchTableFixture.h"

#include "base/TableLoadError.h"
#include "base/TableReader.h"
#include "engine/asset/AudioClip.h"
#include "engine/asset/Resources.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundList.h"
#include "tables/sound/SoundListTBL.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace SoundListTestLocal {

namespace {

class SoundListTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        SoundListTBL::Inst().Destroy();
        SoundGroupTBL::Inst().Destroy();
    }
    void TearDown() override {
        SoundListTBL::Inst().Destroy();
        SoundGroupTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

// The key is the group number times 10000 plus the play type: Effect is 2, so 103 gives 20103 and
// 1014 gives 21014. A sum outside the int range gives no key.
TEST_F(SoundListTest, SoundKeysCombineGroupAndPlayType) {
    struct Case {
        SoundGroupType group;
        int playType;
        std::optional<int> key;
    };
    const auto group = [](int value) { return static_cast<SoundGroupType>(value); };
    // 214748 * 10000 is 2147480000, so play type 3647 lands exactly on the largest int and 3648
    // has no key. 214749 * 10000 is already too large, yet -10000 brings the sum back to
    // 2147480000, so the range check must look at the sum and not at the product.
    const Case cases[] = {
        {SoundGroupType::BGM, 1, 10001},
        {SoundGroupType::Effect, 103, 20103},
        {SoundGroupType::Effect, 1014, 21014},
        {SoundGroupType::Cheer, 1, 30001},
        {SoundGroupType::Commentary, 0, 40000},
        // A table's numbers at the ends of the int range: the key or nothing, never a wrapped sum.
        {group(214748), 3647, 2147483647},
        {group(214748), 3648, std::nullopt},
        {group(214749), -10000, 2147480000},
        {group(-214748), -3648, -2147483647 - 1},
        {group(-214748), -3649, std::nullopt},
        {SoundGroupType::BGM, 2147483647, std::nullopt},
        {group(2147483647), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.group) << " " << c.playType);
        EXPECT_EQ(SoundData::SoundKey(c.group, c.playType), c.key);
        SoundData row;
        row.groupType = c.group;
        row.playType = c.playType;
        EXPECT_EQ(row.soundKey(), c.key);
    }
}

// The cells are id, group, play type, path, volume and loop flag. Only a flag of 1 loops; 2 and -1
// read as false, not as true for being nonzero.
TEST_F(SoundListTest, RowsReadEveryColumnAndOnlyOneLoops) {
    Provide("SoundList", "7,2,103,UI/Ok,80,0\n8,1,1,BGM/Main,70,1\n9,1,2,BGM/Other,60,2\n10,2,104,UI/No,50,-1\n");
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    EXPECT_EQ(SoundListTBL::Inst().ToString(), "SoundListTBL(4)");

    const SoundData* ok = SoundListTBL::GetSound(SoundGroupType::Effect, 103);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->soundID, 7);
    EXPECT_EQ(ok->soundKey(), 20103);
    EXPECT_EQ(ok->filepath, "UI/Ok");
    EXPECT_EQ(ok->adjustVolume, 80);

    // The rows come out in file order. In key order, row 8 with key 10001 would come first and the
    // list would start with true.
    std::vector<bool> loops;
    for (const auto& [key, row] : SoundListTBL::Inst().list().data()) loops.push_back(row.loop);
    EXPECT_EQ(loops, (std::vector<bool>{false, true, false, false}));
}

TEST_F(SoundListTest, AListMissIsLoggedOnlyWhenTheListSaysSo) {
    Provide("SoundList", "7,2,103,UI/Ok,80,0\n");
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    {
        Engine::LogCapture log;
        EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 104), nullptr);
        EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::BGM, 103), nullptr);
        EXPECT_TRUE(log.Entries().empty());
    }
    // The flag passed as true turns on logging for misses, which the singleton's list leaves off.
    // The error is headed by the name given here, not by the file name, followed by the row count
    // and the missing group and play type.
    SoundList logged("MatchSound", true);
    ASSERT_TRUE(logged.Load("TBL", "SoundList", false));
    Engine::LogCapture log;
    EXPECT_EQ(logged.GetSound(SoundGroupType::Cheer, 5), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] MatchSound(1) : data(Cheer.5) is not exists!"});
}

// Each text breaks another rule: two ids share key 20103, the volume is not a number, the sixth
// cell is missing, or 214749 * 10000 exceeds an int and leaves the row without a key.
TEST_F(SoundListTest, AMalformedRowOrRepeatedKeyEndsTheLoad) {
    const char* texts[] = {
        "1,2,103,UI/Ok,80,0\n2,2,103,UI/Again,80,0\n",
        "1,2,103,UI/Ok,loud,0\n",
        "1,2,103,UI/Ok,80\n",
        "1,214749,0,UI/Past,80,0\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The texts reuse key 20103, so a row left from the one before could end the load for the
        // wrong reason.
        SoundListTBL::Inst().Destroy();
        Provide("SoundList", text);
        EXPECT_THROW(SoundListTBL::Inst().Initialize(), TableLoadError);
    }
    AssetLoader::Destroy();
    Engine::LogCapture log;
    // With no file to open, Initialize returns false and logs the name instead of throwing.
    EXPECT_FALSE(SoundListTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SoundList"));
}

TEST_F(SoundListTest, GroupsGiveTheirPercentAndAMissLogsTheGroupName) {
    Provide("SoundGroup", "1,70\n2,100\n4,90\n");
    ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::BGM), 70);
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Commentary), 90);

    Engine::LogCapture log;
    // Group 3, Cheer, is left out of the text. The miss gives 0, which a caller can tell from a
    // real 0 percent only by the log.
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Cheer), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] SoundGroupTBL(3) : type(Cheer) is not exists!"});
}

// Unlike the sound list, a repeated group does not throw. The first value, 70, stays, the 20 is
// dropped, and group 2 is still read. The (1) in the error is the row count at that moment.
TEST_F(SoundListTest, ARepeatedGroupIsLoggedAndTheReadingGoesOn) {
    Provide("SoundGroup", "1,70\n1,20\n2,100\n");
    Engine::LogCapture log;
    ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] SoundGroupTBL(1) : data(BGM) add failed!"});
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::BGM), 70);
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Effect), 100);
}

TEST_F(SoundListTest, TheSampleListsCoverEveryAppSound) {
    ProvideSample("SoundList");
    ProvideSample("SoundGroup");
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
    std::vector<int> keys;
    for (const auto& [key, row] : SoundListTBL::Inst().list().data()) keys.push_back(key);
    // The app's own sounds; the match's effects and cheers follow them in the same list.
    EXPECT_THAT(keys, ::testing::IsSupersetOf({10001, 10002, 10003, 20101, 20102, 20103, 20104, 20105, 20106, 20107,
                                               20108, 20109, 20110, 20111, 20151, 20152, 20153}));
    EXPECT_EQ(SoundGroupTBL::Inst().ToString(), "SoundGroupTBL(4)");

    const auto previousRoot = Engine::Resources::root();
    Engine::Resources::SetRoot(VESK_SOURCE_DIR "/data/resources");
    // Missing paths are collected instead of asserted inside the loop, so the previous root is
    // restored before the check and a failure lists every missing clip at once.
    std::vector<std::string> missing;
    for (const auto& [key, row] : SoundListTBL::Inst().list().data()) {
        // Cheer songs live in their own folder; every other group's path starts under "Sound/".
        const std::string folder = row.groupType == SoundGroupType::Cheer ? "Sound/cheersong/" : "Sound/";
        if (!Engine::Resources::Load<Engine::AudioClip>(folder + row.filepath)) missing.push_back(row.filepath);
    }
    Engine::Resources::SetRoot(previousRoot);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace

}  // namespace SoundListTestLocal
