/*
 * Checks the seeded sample club from two sides: the client's managers, filled by the login loads
 * and by answers read through the client's own codecs, and the server's store, queried with SQL. A
 * test sends a request over the fixture's session, has the client read the answer, then compares
 * both sides. One test goes through the inventory screen instead of calling the protocol directly.
 * Stock and copy counts are mostly read before a request and compared as differences, so that read
 * has to come first.
 */
#include "tests/devserver/LobbyFlowFixture.h"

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
#include "core/bindings/ItemInvenPackets.h"
#include "devserver/LocalServer.h"
#include "devserver/SampleClubExtras.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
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

namespace SampleClubTestLocal {

namespace {

using DevServer::SampleClubExtras;
using DevServerTest::GameSession;
using Net::GProtocol;

// The item a released piece gives back; the release test compares its stock before and after each
// case.
constexpr int MaterialItem = 402;
// A card's player id, used both as the key into club_cards and as the content id the package box
// shows.
constexpr int BoxCard = 20020;

// The sample account as the local server seeds it, read back through the login loads and the
// real answers over loopback.
class SampleClubTest : public DevServerTest::LobbyFlowFixture<> {
protected:
    SampleClubTest() : LobbyFlowFixture("id-sample-club", "sample-club") {}

    // The release request of the piece and the client's reading of its answer.
    Net::Result Release(int uid, std::vector<std::shared_ptr<ItemBase>>& back) {
        const Net::Frame answer = session_->ExchangeLast([uid] { return GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(uid); });
        Net::PacketRead reader = GameSession::Reader(answer);
        const Net::Result result = GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(reader, back);
        // Runs once the answer is read, so the next request starts with no packet lock held; the
        // release test comes through here four times in one session.
        Packet::UnlockAll();
        return result;
    }
};

TEST_F(SampleClubTest, TheClubHoldsUniformsOneLimitedOneExpiredAndTwoRostersWithTheThirdsUpgradeToTake) {
    // The club's own uniform comes with the club; the sample adds the other three.
    std::vector<std::string> held;
    // Each uniform becomes one string of id and state, so a single comparison covers membership,
    // order and flags, and a failure prints the whole list.
    for (const auto& uniform : TeamUniformManager::Inst().lstData)
        held.push_back(std::to_string(uniform->uniformID()) + (uniform->isUnlimited ? " unlimited" : " limited") +
                       (uniform->isHave() ? "" : " expired"));
    // The club's own uniform id is read at run time, not fixed here; it is expected last, after
    // the three sample ones.
    const std::string own = std::to_string(UserTeamManager::Inst().teamUniformID());
    EXPECT_EQ(held, (std::vector<std::string>{"12 unlimited", "13 limited", "21 limited expired", own + " unlimited"}));
    ASSERT_NE(UserTeamManager::Inst().FindRoster(2), nullptr);
    EXPECT_EQ(UserTeamManager::Inst().FindRoster(2)->uniformID(), SampleClubExtras::UnlimitedUniform);
    // Roster 1 plays in the club's own uniform.
    EXPECT_EQ(UserTeamManager::Inst().FindRoster(1)->uniformID(), UserTeamManager::Inst().teamUniformID());
    // Two rosters: the second stands on the completed first roster-count upgrade; the next one
    // has run its time and waits to be taken, so a third roster is not open yet.
    EXPECT_EQ(UserTeamManager::Inst().rosterCount(), 2);
    EXPECT_EQ(UserTeamManager::Inst().FindRoster(3), nullptr);
    std::vector<std::string> runes;
    // The table row is tested for null before its type is read. Any state other than complete or
    // waiting to be taken is written as "running", so it shows up in the failure text.
    for (const auto& [id, rune] : TeamUpgradeManager::Inst().GetDicData())
        if (TeamUpgradeTBL::GetData(id) && TeamUpgradeTBL::GetData(id)->type == TeamUpgradeType::RosterCount)
            runes.push_back(std::to_string(id) + (rune.isComplete() ? " complete" : rune.state == TeamUpgrade::State::DevelopComplete ? " to take" : " running"));
    EXPECT_EQ(runes, (std::vector<std::string>{"901 complete", "902 to take"}));
    // Two managers have to agree: the default count plus the total of the roster-count upgrades
    // must equal the 2 checked above.
    EXPECT_EQ(Roster::defRosterCount + TeamUpgradeManager::Inst().GetTypeTotalValue(TeamUpgradeType::RosterCount),
              UserTeamManager::Inst().rosterCount());
    EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM club_rosters"), 2);
}

// Uses one box by protocol alone, without any screen, and checks the answer's contents and the
// store's counts.
TEST_F(SampleClubTest, TheCardBoxOpensAnItemAndACard) {
    ASSERT_NE(ItemManager::Inst().GetItemBase(SampleClubExtras::CardBoxItem), nullptr);
    EXPECT_EQ(ItemManager::Inst().GetItemBase(SampleClubExtras::CardBoxItem)->itemCount, SampleClubExtras::CardBoxes);
    // Read before the box is opened: the club may already own copies, so the later check expects
    // one more, not a fixed number.
    const int copies = ServerCount("SELECT count FROM club_cards WHERE player_id = " + std::to_string(BoxCard));
    const Net::Frame answer =
        session_->ExchangeLast([] { return GProtocol::OnSend_R_ITEM_USE(SampleClubExtras::CardBoxItem, 1); });
    Net::PacketRead reader = GameSession::Reader(answer);
    std::shared_ptr<UseItemResultInfo> used;
    ASSERT_EQ(static_cast<int>(GProtocol::OnRecv_A_ITEM_USE(reader, used).returnCode()), 0);
    Packet::UnlockAll();
    ASSERT_NE(used, nullptr);
    // Fatal on a mismatch because entries 0 and 1 are indexed next; their order matters, the item
    // first and the card second.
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
    // Stays false if no icon carries the box, which ends the test before the use button is pressed
    // with nothing selected.
    bool listed = false;
    for (const auto& icon : box->uiList->lstItemIcons) {
        // An icon may have no item behind it, so iBase is tested before its id is read.
        if (icon->info.iBase && icon->info.iBase->itemID() == SampleClubExtras::CardBoxItem) {
            icon->OnClickItem();
            listed = true;
        }
    }
    ASSERT_TRUE(listed);
    box->uiDetail->uiUseGroup.slider->SetValue(1.0f);
    PressAndAnswer(Engine::UIAutomation::Find("btn_Use"));
    // Compares the client's stock with the server's instead of a fixed number, so it holds
    // whatever amount the slider selected.
    EXPECT_EQ(ItemManager::Inst().GetItemBase(SampleClubExtras::CardBoxItem)->itemCount, ServerItems(SampleClubExtras::CardBoxItem));
    auto* package = MainUI::GetUI<ItemPackageOpenBoxUI>(UI::ItemPackageOpenBoxUI);
    ASSERT_TRUE(package && package->isActive());
    // Pairs of is-card and content id, so an item cannot pass for a card with the same number.
    std::vector<std::pair<bool, int>> shown;
    for (const PackageContentInfo& content : package->lstConts) shown.emplace_back(content.isCard(), content.contentID);
    EXPECT_EQ(shown, (std::vector<std::pair<bool, int>>{{false, 201}, {true, BoxCard}}));
}

// A release costs its release row's gold and hands back half of the recipe's materials; every
// refusal leaves the piece, the gold and the items as they were.
TEST_F(SampleClubTest, AReleaseChargesItsRowAndGivesMaterialsBackOrTakesNothing) {
    // Taken before the insert below, so it names a seeded piece; the MAX query after the insert
    // finds the new one.
    const int first = ServerCount("SELECT MIN(uid) FROM stuff");
    // Adds one piece per row in clubs, with a stuff id that has no release row.
    Sql("INSERT INTO stuff (user_key, stuff_id) SELECT user_key, 9999 FROM clubs");
    const int unknown = ServerCount("SELECT MAX(uid) FROM stuff");
    struct Case { const char* name; int uid; int gold; int code; int goldAfter; int materialsBack; };
    // The release costs 100 gold: 99 is refused with code 9 and stays 99, while 1000 becomes 900.
    // The successful case must come last, because it removes the piece the gold-short case also
    // names.
    const Case cases[] = {
        {"no such piece", 987654, 1000, 7, 1000, 0},
        {"a piece without a release row", unknown, 1000, 7, 1000, 0},
        {"gold short", first, 99, 9, 99, 0},
        {"released", first, 1000, 0, 900, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the gold in the store directly, so no case depends on what an earlier one left.
        Sql("UPDATE clubs SET gold = " + std::to_string(c.gold));
        const int pieces = ServerCount("SELECT COUNT(*) FROM stuff");
        const int materials = ServerItems(MaterialItem);
        std::vector<std::shared_ptr<ItemBase>> back;
        EXPECT_EQ(static_cast<int>(Release(c.uid, back).returnCode()), c.code);
        EXPECT_EQ(ServerCount("SELECT gold FROM clubs"), c.goldAfter);
        EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM stuff"), pieces - (c.code == 0 ? 1 : 0));
        EXPECT_EQ(ServerItems(MaterialItem), materials + c.materialsBack);
        // The remaining checks concern what a success hands back and how the client's own state
        // follows it.
        if (c.code != 0) continue;
        // Both returned materials arrive as one entry with a count of 2, not as two entries.
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->itemID(), MaterialItem);
        EXPECT_EQ(back[0]->itemCount, c.materialsBack);
        ASSERT_NE(ItemManager::Inst().GetItemBase(MaterialItem), nullptr);
        EXPECT_EQ(ItemManager::Inst().GetItemBase(MaterialItem)->itemCount, ServerItems(MaterialItem));
        // The 1000 was written to the store only, so the client's 900 shows that it took the new
        // gold from the server.
        EXPECT_EQ(UserInfo::gameMoney(), c.goldAfter);
    }
}

}  // namespace

}  // namespace SampleClubTestLocal
