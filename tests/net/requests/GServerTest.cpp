/*
 * Counts bulk loads up to the target of four that confirms the login, and checks that
 * TeamUpgradeApply follows the same state and that a reset drops it.
 */
#include "club/teambuff/TeamUpgradeApply.h"
#include "engine/log/Debug.h"
#include "net/requests/GServer.h"

#include <gtest/gtest.h>

#include <vector>

namespace GServerTestLocal {

namespace {

TEST(GServer, TheFourthBulkLoadConfirmsTheLoginAndANewLoginDropsIt) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    // The counter and login flag are static, so the test sets its own start and target.
    Net::GServer::OnDefault(4);
    std::vector<bool> states;
    for (int load = 0; load < 4; ++load) {
        EXPECT_EQ(Net::GServer::OnAddLoadDataCount(1), load + 1);
        states.push_back(Net::GServer::isLogin());
        EXPECT_EQ(Manage::TeamUpgradeApply::isLogin(), Net::GServer::isLogin());
    }
    EXPECT_EQ(states, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[NET] LoadDataCount : 3 > 4"));

    Net::GServer::OnDefault(4);
    EXPECT_FALSE(Net::GServer::isLogin());
    EXPECT_FALSE(Manage::TeamUpgradeApply::isLogin());
    EXPECT_EQ(Net::GServer::loadDataCount(), 0);

    // Sets the login directly, with the load count still at 0.
    Net::GServer::OnLogin(true);
    EXPECT_TRUE(Manage::TeamUpgradeApply::isLogin());
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[NET] Login : False > True"));
    // Leaves no login behind for later tests.
    Net::GServer::OnDefault(4);
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace GServerTestLocal
