/*
 * Checks two records used at login: the white list, parsed from JSON and matched by exact text,
 * and the server list, from which an entry is chosen by name and then remembered.
 */
#include "boot/login/ServerConfig.h"
#include "boot/login/WhiteListData.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

namespace ConfigRecordsTestLocal {

namespace {

TEST(WhiteListDataTest, OnlyTheExactTextIsAdmittedAndNoListAdmitsNoOne) {
    Engine::Debug::SetConsoleEnabled(false);
    // A missing list is still a valid document; it parses to a list that admits nobody, not even
    // the empty name.
    const auto none = CFG::WhiteListData::Parse("{}");
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->isOK(""));
    EXPECT_FALSE(none->isOK("ABC"));
    const auto list = CFG::WhiteListData::Parse(R"({"whiteList": ["ABC", "d"]})");
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->isOK("ABC"));
    EXPECT_FALSE(list->isOK("abc"));
    EXPECT_FALSE(list->isOK("AB"));
    // Each text fails for a different reason: nothing to parse, an array as root, a string in
    // place of the list, a number inside it, and an unclosed object.
    for (const char* bad : {"", "[]", R"({"whiteList": "ABC"})", R"({"whiteList": [1]})", "{"})
        EXPECT_FALSE(CFG::WhiteListData::Parse(bad).has_value()) << bad;
    CFG::WhiteListData built;
    built.Add("X");
    EXPECT_TRUE(built.isOK("X"));
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(ServerConfigTest, TheChosenEntryIsTheSelectedNameAndItsPortIsRead) {
    ServerConfig config;
    config.serverList = {{"dev", "10.0.0.1", "7000"}, {"live", "live.example", "70000"}, {"dev", "10.0.0.2", "1"}};
    // No name is selected yet, so there is no entry and the port falls back to 0.
    EXPECT_EQ(config.GetServer(), nullptr);
    EXPECT_FALSE(config.GetServerIP().has_value());
    EXPECT_EQ(config.GetServerPort(), 0);
    config.selectedConfig = "dev";
    // Two entries are named "dev"; the first in the list wins.
    EXPECT_EQ(config.GetServerIP(), "10.0.0.1");
    EXPECT_EQ(config.GetServerPort(), 7000);
    config.selectedConfig = "live";  // the chosen entry stays cached
    EXPECT_EQ(config.GetServerIP(), "10.0.0.1");
    // Looking up by an explicit name finds "live" even though the cached choice is still "dev".
    ASSERT_NE(static_cast<const ServerConfig&>(config).GetServer("live"), nullptr);
    // A fresh object is needed because config keeps its first choice.
    ServerConfig live;
    live.selectedConfig = "live";
    live.serverList = config.serverList;
    EXPECT_EQ(live.GetServerPort(), 0);  // 70000 is no 16-bit port
    EXPECT_TRUE(config.serverList[0].IsValid());
    // An entry with an empty address is not valid, even with a name and a port.
    EXPECT_FALSE((ServerConfig::ServerData{"x", "", "1"}).IsValid());
}

}  // namespace

}  // namespace ConfigRecordsTestLocal
