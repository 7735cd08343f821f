#include "tests/ui/player/PlayerUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/items/ItemBase.h"
#include "club/items/UseItemResultInfo.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/ItemInvenPackets.h"
#include "devserver/LocalServer.h"
#include "devserver/SampleClubExtras.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"
#include "net/GProtocol.h"
#include "net/GServer.h"
#include "net/GlobalProtocol.h"
#include "net/Packet.h"
#include "net/PacketHandler.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/framework/MainUI.h"
#include "ui/items/ItemIconUI.h"
#include "ui/items/ItemInvenBoxUI.h"
#include "ui/items/ItemInvenParts.h"
#include "ui/items/ItemPackageOpenBoxUI.h"
#include "ui/overlay/WaitingUI.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using DevServer::SampleClubExtras;
using DevServerTest::GameSession;
using Net::GProtocol;

constexpr int MaterialItem = 402;
constexpr int BoxCard = 20020;

// The sample account as the local server seeds it, read back through the login loads and the
// real answers over loopback.
class SampleClubTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        Net::PacketHandler::Initialize();
        DevServer::LocalServerOptions options = DevServerTest::ServerOptions(folder_.path());
        options.sampleAccounts = {Login().userID};
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
        session_ = std::make_unique<GameSession>(server_->gamePort());
        session_->Exchange([] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(Login()); });
        UserInfo::Clear();
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Initialize();
        TeamUniformManager::Inst().Initialize();
        TeamUpgradeManager::Inst().Initialize();
        TeamBuffManager::Inst().Initialize();
        StuffManager::Initialize();
        CardManager::Inst().Initialize(100);
        Net::GServer::OnDefault(4);
        session_->ReadBulkLoads();
        WaitingUI::Active(false);
        Packet::UnlockAll();
    }
    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        Net::PacketHandler::Destroy();
        Packet::UnlockAll();
        UserInfo::Destroy();
        UserTeamManager::Inst().Destroy();
        StuffManager::Destroy();
        PlayerUIFixture::TearDown();
    }
    static GProtocol::LoginFields Login() {
        GProtocol::LoginFields login;
        login.userID = "id-sample-club";
        login.version = "1.0.0";
        return login;
    }
    int ServerCount(const std::string& sql) {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement q = db.Prepare(sql);
        return q.Step() ? static_cast<int>(q.Int(0)) : -1;
    }
    void Sql(const std::string& sql) {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        db.Prepare(sql).Run();
    }
    int ServerItems(int itemID) {
        return ServerCount("SELECT COALESCE(SUM(count), 0) FROM items WHERE item_id = " + std::to_string(itemID));
    }
    // The release request of the piece and the client's reading of its answer.
    Net::Result Release(int uid, std::vector<std::shared_ptr<ItemBase>>& back) {
        const Net::Frame answer = session_->ExchangeLast([uid] { return GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(uid); });
        Net::PacketRead reader = GameSession::Reader(answer);
        const Net::Result result = GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(reader, back);
        Packet::UnlockAll();
        return result;
    }

    DevServerTest::TempFolder folder_{"sample-club"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(SampleClubTest, TheClubHoldsUniformsOneLimitedOneExpiredAndTheRosterUpgrades) {
    // The club's own uniform comes with the club; the sample adds the other three.
    std::vector<std::string> held;
    for (const auto& uniform : TeamUniformManager::Inst().lstData)
        held.push_back(std::to_string(uniform->uniformID()) + (uniform->isUnlimited ? " unlimited" : " limited") +
                       (uniform->isHave() ? "" : " expired"));
    const std::string own = std::to_string(UserTeamManager::Inst().teamUniformID());
    EXPECT_EQ(held, (std::vector<std::string>{"12 unlimited", "13 limited", "21 limited expired", own + " unlimited"}));
    ASSERT_NE(UserTeamManager::Inst().FindRoster(2), nullptr);
    EXPECT_EQ(UserTeamManager::Inst().FindRoster(2)->uniformID(), SampleClubExtras::UnlimitedUniform);
    // Roster 1 plays in the club's own uniform.
    EXPECT_EQ(UserTeamManager::Inst().FindRoster(1)->uniformID(), UserTeamManager::Inst().teamUniformID());
    // Each roster past the first stands on a completed roster-count upgrade.
    EXPECT_EQ(UserTeamManager::Inst().rosterCount(), 3);
    std::vector<int> runes;
    for (const auto& [id, rune] : TeamUpgradeManager::Inst().GetDicData())
        if (TeamUpgradeTBL::GetData(id) && TeamUpgradeTBL::GetData(id)->type == TeamUpgradeType::RosterCount) runes.push_back(id);
    EXPECT_EQ(runes, (std::vector<int>{901, 902}));
    EXPECT_GE(Roster::defRosterCount + TeamUpgradeManager::Inst().GetTypeTotalValue(TeamUpgradeType::RosterCount),
              UserTeamManager::Inst().rosterCount());
}

TEST_F(SampleClubTest, TheCardBoxOpensAnItemAndACard) {
    ASSERT_NE(ItemManager::Inst().GetItemBase(SampleClubExtras::CardBoxItem), nullptr);
    EXPECT_EQ(ItemManager::Inst().GetItemBase(SampleClubExtras::CardBoxItem)->itemCount, SampleClubExtras::CardBoxes);
    const int copies = ServerCount("SELECT count FROM club_cards WHERE player_id = " + std::to_string(BoxCard));
    const Net::Frame answer =
        session_->ExchangeLast([] { return GProtocol::OnSend_R_ITEM_USE(SampleClubExtras::CardBoxItem, 1); });
    Net::PacketRead reader = GameSession::Reader(answer);
    std::shared_ptr<UseItemResultInfo> used;
    ASSERT_EQ(static_cast<int>(GProtocol::OnRecv_A_ITEM_USE(reader, used).returnCode()), 0);
    Packet::UnlockAll();
    ASSERT_NE(used, nullptr);
    ASSERT_EQ(used->Count(), 2);
    EXPECT_EQ((*used)[0]->getItemType, UseItemResult::Type::Item);
    EXPECT_EQ((*used)[1]->getItemType, UseItemResult::Type::Player);
    EXPECT_EQ((*used)[1]->getItemID, BoxCard);
    EXPECT_EQ(ServerItems(SampleClubExtras::CardBoxItem), SampleClubExtras::CardBoxes - 1);
    EXPECT_EQ(ServerCount("SELECT count FROM club_cards WHERE player_id = " + std::to_string(BoxCard)), copies + 1);
}

// Through the item inventory as the app binds it: the box's use goes out, and the package box
// shows the item and the card that came back.
TEST_F(SampleClubTest, TheCardBoxUsedFromTheInventoryShowsTheCardInThePackageBox) {
    ItemInvenBoxUI* box = ItemInvenPackets::Open();
    ASSERT_NE(box, nullptr);
    Engine::Application::RunFrame();
    bool listed = false;
    for (const auto& icon : box->uiList->lstItemIcons) {
        if (icon->info.iBase && icon->info.iBase->itemID() == SampleClubExtras::CardBoxItem) {
            icon->OnClickItem();
            listed = true;
        }
    }
    ASSERT_TRUE(listed);
    box->uiDetail->uiUseGroup.slider->SetValue(1.0f);
    std::vector<Net::Frame> frames = session_->Exchange([] {
        const bool pressed = Engine::UIAutomation::Press(Engine::UIAutomation::Find("btn_Use"));
        EXPECT_TRUE(pressed);
        return pressed ? Net::Result() : Net::Result(0, 1);
    });
    ASSERT_FALSE(frames.empty());
    Net::PacketRead reader = GameSession::Reader(frames.back());
    Net::GlobalProtocol::OnRecvMessage(static_cast<Net::PROTOCOL_TYPE>(frames.back().packetType), reader);
    WaitingUI::Active(false);
    EXPECT_EQ(ItemManager::Inst().GetItemBase(SampleClubExtras::CardBoxItem)->itemCount, ServerItems(SampleClubExtras::CardBoxItem));
    auto* package = MainUI::GetUI<ItemPackageOpenBoxUI>(UI::ItemPackageOpenBoxUI);
    ASSERT_TRUE(package && package->isActive());
    std::vector<std::pair<bool, int>> shown;
    for (const PackageContentInfo& content : package->lstConts) shown.emplace_back(content.isCard(), content.contentID);
    EXPECT_EQ(shown, (std::vector<std::pair<bool, int>>{{false, 201}, {true, BoxCard}}));
}

// A release costs its release row's gold and hands back half of the recipe's materials; every
// refusal leaves the piece, the gold and the items as they were.
TEST_F(SampleClubTest, AReleaseChargesItsRowAndGivesMaterialsBackOrTakesNothing) {
    const int first = ServerCount("SELECT MIN(uid) FROM stuff");
    Sql("INSERT INTO stuff (user_key, stuff_id) SELECT user_key, 9999 FROM clubs");
    const int unknown = ServerCount("SELECT MAX(uid) FROM stuff");
    struct Case { const char* name; int uid; int gold; int code; int goldAfter; int materialsBack; };
    const Case cases[] = {
        {"no such piece", 987654, 1000, 7, 1000, 0},
        {"a piece without a release row", unknown, 1000, 7, 1000, 0},
        {"gold short", first, 99, 9, 99, 0},
        {"released", first, 1000, 0, 900, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("UPDATE clubs SET gold = " + std::to_string(c.gold));
        const int pieces = ServerCount("SELECT COUNT(*) FROM stuff");
        const int materials = ServerItems(MaterialItem);
        std::vector<std::shared_ptr<ItemBase>> back;
        EXPECT_EQ(static_cast<int>(Release(c.uid, back).returnCode()), c.code);
        EXPECT_EQ(ServerCount("SELECT gold FROM clubs"), c.goldAfter);
        EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM stuff"), pieces - (c.code == 0 ? 1 : 0));
        EXPECT_EQ(ServerItems(MaterialItem), materials + c.materialsBack);
        if (c.code != 0) continue;
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->itemID(), MaterialItem);
        EXPECT_EQ(back[0]->itemCount, c.materialsBack);
        ASSERT_NE(ItemManager::Inst().GetItemBase(MaterialItem), nullptr);
        EXPECT_EQ(ItemManager::Inst().GetItemBase(MaterialItem)->itemCount, ServerItems(MaterialItem));
        EXPECT_EQ(UserInfo::gameMoney(), c.goldAfter);
    }
}

}  // namespace
