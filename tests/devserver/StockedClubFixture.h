#pragma once

#include "GameSession.h"

#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace DevServerTest {

// A new club on a local server of its own folder, stocked in the store and then logged in over
// loopback, so the managers hold what a login loads of it.
class StockedClubFixture : public NetTest::LoadFixture {
protected:
    StockedClubFixture(std::string userID, const std::string& tag) : userID_(std::move(userID)), folder_(tag) {}

    // Starts the server, creates the club, lets `stock` write to its store and logs in.
    void StartClub(const std::function<void(DevServer::Store&)>& stock) {
        server_ = std::make_unique<DevServer::LocalServer>(ServerOptions(folder_.path()));
        GameSession(server_->gamePort()).CreateClub(Login());
        {
            DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
            stock(db);
        }
        Relogin();
    }
    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }

    Net::Body::R_ACCOUNT_LOGIN Login() const {
        Net::Body::R_ACCOUNT_LOGIN login;
        login.userID = userID_;
        login.version = "1.0.0";
        return login;
    }

    // A new connection and login: the managers refilled from the server's store.
    void Relogin() {
        session_ = std::make_unique<GameSession>(server_->gamePort());
        Net::PacketRead answer =
            GameSession::Reader(session_->ExchangeLast([this] { return Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(Login()); }));
        ASSERT_EQ(Net::ReadBody<Net::Body::A_ACCOUNT_LOGIN>(answer).code, 0);
        PrepareManagers();
        session_->ReadBulkLoads();
    }

    std::string userID_;
    TempFolder folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace DevServerTest
