#include "boot/scenes/LobbyScene.h"
#include "boot/scenes/LobbySceneUI.h"
#include "boot/scenes/MatchRunner.h"
#include "boot/scenes/SeasonScene.h"
#include "boot/scenes/SeasonSceneUI.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/TeamRecord.h"
#include "club/season/SeasonManager.h"
#include "core/app/AppData.h"
#include "core/flow/AppScene.h"
#include "devserver/LocalServer.h"
#include "engine/object/GameObject.h"
#include "engine/platform/TcpSocket.h"
#include "engine/scene/SceneManager.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "ui/framework/MainUI.h"
#include "ui/season/SeasonMenuUI.h"
#include "ui/season/SeasonPages.h"
#include "ui/toolkit/UILabel.h"

#include "tests/boot/scenes/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace SeasonHeadlessTestLocal {

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Type = SeasonSubSceneType;

// The client headless against the local server: logged in, then the season from the lobby as a
// user goes through it, the match server connected and its games shown.
class SeasonHeadless : public ScreenTest::HeadlessFixture {
protected:
    SeasonHeadless() : HeadlessFixture("headless-season", "vesk-season-") {}

    void AdjustServer(DevServer::LocalServerOptions& options) override {
        options.seasonClock.realPerPlay = 1e-4;  // the games streamed at 2 ms a turn
    }
    void RegisterScenes() override {
        ScreenSceneServices lobby;
        lobby.globalRecv = [this](PROTOCOL_TYPE type, Net::PacketRead&) { passedOn_.push_back(static_cast<int>(type)); };
        LobbyScene::RegisterScene(lobby);
        SeasonSceneServices season;
        season.globalRecv = lobby.globalRecv;
        season.globalRecvAx = [this](Net::PROTOCOL_TYPE_AX type, Net::PacketRead&) { passedOn_.push_back(static_cast<int>(type)); };
        season.accountId = [] { return std::string("headless-season"); };
        season.pushLog = [](const std::string&) {};
        SeasonScene::RegisterScene(season);
    }

    static SeasonScene* Season() { return Engine::Object::FindObjectOfType<SeasonScene>(); }
    template <class T = UIBase>
    static T* Page(Type type) {
        SeasonScene* scene = Season();
        UIBase* page = scene && scene->sceneUI() ? scene->sceneUI()->At(static_cast<int>(type)) : nullptr;
        return page && page->isActive() ? dynamic_cast<T*>(page) : nullptr;
    }

    std::vector<int> passedOn_;
};

TEST_F(SeasonHeadless, FromTheLobbyTheSeasonShowsTheServersGamesAndReturnsToTheSeasonLobby) {
    ASSERT_NO_FATAL_FAILURE(Login());
    AppScene::Load(SceneType::LobbyScene, true);
    ASSERT_TRUE(StepUntil([] {
        auto* scene = Engine::Object::FindObjectOfType<LobbyScene>();
        return scene && scene->sceneUI();
    }));
    Engine::Object::FindObjectOfType<LobbyScene>()->sceneUI()->OnClickGameStart();

    // A new club has no series: the team page, then the level page without a request for the
    // club's own team.
    ASSERT_TRUE(StepUntil([] { return Page(Type::Team) != nullptr; }));
    Page<SeasonTeamSceneUI>(Type::Team)->OnClickTeamSelect(SeasonTeamScene::myTeamID);
    ASSERT_NE(Page(Type::Level), nullptr);
    Page<SeasonLevelSceneUI>(Type::Level)->OnClickSelectLevel(2);
    ASSERT_TRUE(StepUntil([] { return Page(Type::Lobby) != nullptr; }));
    EXPECT_EQ(SeasonManager::Inst().seasonInfo->seriesType, SeasonInfo::SeriesType::PANNENT_RACE);

    // The play start names the match server; the client connects, logs in and watches.
    Page<SeasonLobbySceneUI>(Type::Lobby)->OnClickPlayStart();
    ASSERT_TRUE(StepUntil([] { return Page(Type::Play) != nullptr; }));
    EXPECT_TRUE(NetworkManager::Inst().IsConnected(Net::SERVER_TYPE::ASERVER));
    std::string count;
    ASSERT_TRUE(StepUntil([&] {
        auto* play = Page<SeasonPlaySceneUI>(Type::Play);
        if (play && play->label_PitchCount) count = play->label_PitchCount->text();
        return !count.empty();
    }));
    EXPECT_EQ(count.rfind("PITCH : ", 0), 0u);

    // After the batch of three the status is asked and the season lobby comes back, which closes
    // the match server.
    ASSERT_TRUE(StepUntil([] { return Page(Type::Lobby) != nullptr; }, 30));
    EXPECT_EQ(SeasonManager::Inst().seasonInfo->playCount, 0);
    EXPECT_EQ(SeasonManager::Inst().seasonInfo->matchNo, 3);
    ASSERT_TRUE(SeasonManager::Inst().seasonRound->lstRound);
    EXPECT_EQ(SeasonManager::Inst().seasonRound->lstRound->size(), 6u);
    // The players came with their season records: the own club's nine batters played all three.
    const auto own = SeasonManager::Inst().seasonRecord->Find(SeasonTeamScene::myTeamID);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->batterRecords().size(), 9u);
    for (const auto& batter : own->batterRecords()) EXPECT_EQ(batter->GetRecord(BatterRecord::Type::Game), 3);
    ASSERT_EQ(own->pitcherRecords().size(), 1u);
    EXPECT_EQ(own->pitcherRecords().front()->GetRecord(PitcherRecord::Type::Game), 3);
    EXPECT_FALSE(NetworkManager::Inst().IsConnected(Net::SERVER_TYPE::ASERVER));
    auto* menu = Season()->sceneUI()->At<SeasonMenuUI>(static_cast<int>(Type::Menu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->label_MatchNo->text(), "MatchNo.4");
    EXPECT_TRUE(passedOn_.empty());
}

}  // namespace

}  // namespace SeasonHeadlessTestLocal
