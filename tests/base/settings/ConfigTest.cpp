/*
 * Checks that the static Config logs its changes and answers questions about the remote
 * configuration both with and without one loaded. Config keeps its values for the whole process,
 * so the fixture puts them back after each test and the tests rely on starting from those values.
 * Log output is read through LogCapture objects, whose scope decides which messages a check sees.
 */
#include "base/settings/Config.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ConfigTestLocal {

namespace {

class ConfigTest : public ::testing::Test {
protected:
    // Restores the values the tests start from; the first logged inning change, for example,
    // expects 12 as its old value. The console is switched off first because the setters below
    // write log lines.
    void TearDown() override {
        Engine::Debug::SetConsoleEnabled(false);
        Config::OnProjectType(Config::ProjectType::NON);
        Config::OnWithoutDH(false);
        Config::OnLocalConfig(false);
        Config::OnGameMaxInning(12);
        Config::commonConfig.reset();
    }
};

}  // namespace

TEST_F(ConfigTest, ChangesAreLoggedWithOldAndNewValues) {
    struct Case { std::function<void()> change; std::string line; };
    // The order of the cases matters, because each starts from the values the earlier ones left:
    // the innings go from 12 to 9 and then from 9 to 15.
    const Case cases[] = {
        {[] { Config::OnProjectType(Config::ProjectType::Zorb); }, "[CONFIG] ProjectType : 'NON' > 'Zorb'"},
        {[] { Config::OnProjectType(Config::ProjectType::Quenx); }, "[CONFIG] ProjectType : 'Zorb' > 'Quenx'"},
        {[] { Config::OnWithoutDH(true); }, "[CONFIG] WithoutDH : False > True"},
        {[] { Config::OnLocalConfig(true); }, "[CONFIG] LocalConfig : False > True"},
        {[] { Config::OnGameMaxInning(9); }, "[CONFIG] GameMaxInning : 12 > 9"},
        {[] { Config::OnGameMaxInning(15); }, "[CONFIG] GameMaxInning : 9 > 15"},
    };
    Engine::Debug::SetConsoleEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so the list compared below holds just the one line of this
        // change.
        Engine::LogCapture log;
        c.change();
        EXPECT_EQ(log.Messages(Engine::LogType::Info), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(Config::project(), Config::ProjectType::Quenx);
    EXPECT_TRUE(Config::isWithoutDH());
    EXPECT_TRUE(Config::isLocalConfig());
    EXPECT_EQ(Config::gameMaxInning(), 15);
}

TEST_F(ConfigTest, RemoteConfigurationReaders) {
    Engine::Debug::SetConsoleEnabled(false);
    {
        // No remote configuration is set yet, so the readers fall back to their defaults. The
        // braces end this capture before the second one starts.
        Engine::LogCapture log;
        EXPECT_FALSE(Config::isPatchMode());
        EXPECT_FALSE(Config::isMaintance());
        EXPECT_EQ(Config::serviceType(), CFG::CommonData::Service::SERVICE);
        // Three readers ran but only two log an error: isPatchMode answers false silently.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[CONFIG] isMaintance"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[CONFIG] serviceType"));
    }
    CFG::CommonData remote;
    remote.patchMode = true;
    remote.maintance = true;
    remote.service = CFG::CommonData::Service::FORCEUPDATE;
    Config::commonConfig = remote;
    Engine::LogCapture log;
    EXPECT_TRUE(Config::isPatchMode());
    EXPECT_TRUE(Config::isMaintance());
    EXPECT_EQ(Config::serviceType(), CFG::CommonData::Service::FORCEUPDATE);
    // Entries covers every log type, so with a configuration present the readers must not log at
    // all.
    EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace ConfigTestLocal
