#include "tables/GameGlobal.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace GameGlobalTestLocal {

namespace {

class GameGlobalTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("vesk-gameglobal-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::SetPersistentDataPath(folder_.string());
        Engine::WallClock::SetLocalOffset(Engine::TimeSpan::Zero());
    }
    void TearDown() override {
        DefaultCommonTBL::Inst().Destroy();
        Engine::Paths::Reset();
        Engine::Platform::Reset();
        Engine::WallClock::Reset();
        std::filesystem::remove_all(folder_);
        MatchTableFixture::TearDown();
    }

    // The limits are the first two lines of the common rules: the maximum, then the minimum.
    static void Limits(float max, float min) {
        std::string text = std::to_string(max) + "\n" + std::to_string(min) + "\n";
        for (int n = 2; n < 36; ++n) text += "0\n";
        Provide("DefaultCommon", text);
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    }

    std::string LogText() const {
        std::ifstream in(folder_ / "GameLog.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
};

TEST_F(GameGlobalTest, LimitStatClampsToTheCommonLimitsAndCutsThemForIntegers) {
    Limits(99.9f, 1.9f);
    struct FloatCase {
        float stat;
        float limited;
    };
    for (const FloatCase& c : {FloatCase{0.5f, 1.9f}, {1.9f, 1.9f}, {50.25f, 50.25f}, {99.9f, 99.9f}, {150, 99.9f}}) {
        SCOPED_TRACE(c.stat);
        EXPECT_FLOAT_EQ(GameGlobal::LimitStat(c.stat), c.limited);
    }
    struct IntCase {
        int stat;
        int limited;
    };
    for (const IntCase& c : {IntCase{0, 1}, {1, 1}, {2, 2}, {99, 99}, {100, 99}, {-40, 1}}) {
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(GameGlobal::LimitStat(c.stat), c.limited);
    }
}

TEST_F(GameGlobalTest, TheLimitsFollowTheTableAtEveryAccess) {
    Limits(80, 10);
    EXPECT_EQ(GameGlobal::LimitStat(95), 80);
    Limits(120, 10);
    EXPECT_EQ(GameGlobal::LimitStat(95), 95);
}

TEST_F(GameGlobalTest, TheDeviceIdIsCutToSixtyFourCharacters) {
    struct Case {
        std::string product;
        std::string device;
        std::string id;
    };
    const std::string a62(62, 'a');
    const Case cases[] = {
        {"Vesk", std::string(59, 'd'), "Vesk_" + std::string(59, 'd')},
        {"Vesk", std::string(60, 'd'), "Vesk_" + std::string(59, 'd')},
        // Characters, not bytes: each Korean letter is one.
        {"야구", a62, "야구_" + std::string(61, 'a')},
        {"Vesk", "", "Vesk_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product + "_" + c.device);
        Engine::Platform::SetProductName(c.product);
        Engine::Platform::SetDeviceUniqueIdentifier(c.device);
        EXPECT_EQ(GameGlobal::GetDeviceID(), c.id);
    }
}

TEST_F(GameGlobalTest, LogFileCreatesTheFileThenAppendsStampedLines) {
    Engine::WallClock::Set(Engine::DateTime(2024, 5, 17, 9, 3, 7, Engine::DateTimeKind::Utc));
    GameGlobal::LogFile("first crash");
    EXPECT_EQ(LogText(), "2024-05-17 09:03:07, first crash\n");
    Engine::WallClock::Set(Engine::DateTime(2024, 12, 1, 23, 59, 0, Engine::DateTimeKind::Utc));
    GameGlobal::LogFile("배트 오류, again");
    EXPECT_EQ(LogText(), "2024-05-17 09:03:07, first crash\n2024-12-01 23:59:00, 배트 오류, again\n");
}

TEST_F(GameGlobalTest, ALogFileThatCannotBeWrittenIsAnErrorLineNotAThrow) {
    std::filesystem::create_directories(folder_ / "GameLog.txt");  // a folder where the file should be
    Engine::LogCapture log;
    EXPECT_NO_THROW(GameGlobal::LogFile("lost"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GameLog.txt"));
}

}  // namespace

}  // namespace GameGlobalTestLocal
