#pragma once

#include "GameSession.h"

#include "club/campaign/CampaignManager.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "net/connection/NetworkManager.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace DevServerTest {

// A club made over loopback on a local server of its own folder, with the campaign manager its
// answers fill. The tests send and read the store themselves.
class NewClubFixture : public NetTest::LoadFixture {
protected:
    explicit NewClubFixture(const std::string& tag) : folder_(tag) {}

    // Starts the server and creates a club for `userID`; `userKey_` is its key in the store.
    void StartClub(DevServer::LocalServerOptions options, const std::string& userID) {
        CampaignManager::Inst().Initialize();
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
        session_ = std::make_unique<GameSession>(server_->gamePort());
        Net::Body::R_ACCOUNT_LOGIN login;
        login.userID = userID;
        login.version = "1.0.0";
        session_->CreateClub(login);
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement club = db.Prepare("SELECT user_key FROM clubs");
        ASSERT_TRUE(club.Step());
        userKey_ = club.Int(0);
    }
    void StartClub(const std::string& userID) { StartClub(ServerOptions(folder_.path()), userID); }

    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        CampaignManager::Inst().Destroy();
        LoadFixture::TearDown();
    }

    TempFolder folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
    std::int64_t userKey_ = 0;
};

}  // namespace DevServerTest
