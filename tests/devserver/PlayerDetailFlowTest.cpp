#include "tests/devserver/LobbyFlowFixture.h"

#include "club/account/UserInfo.h"
#include "club/enchant/PlayerDetailEnchantInfo.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/bindings/PlayerDetailPackets.h"
#include "core/bindings/PlayerInvenPackets.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tables/content/ContentsColorTBL.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/framework/MainUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/player/PlayerDetailBoxUI.h"
#include "ui/player/PlayerDetailMainGroupUI.h"
#include "ui/player/PlayerExpBoxUI.h"
#include "ui/player/PlayerTendencyBoxUI.h"
#include "ui/player/PlayerTendencyNodeUI.h"
#include "ui/player/PlayerViewUI.h"
#include "ui/roster/PlayerInvenBoxUI.h"
#include "ui/roster/PlayerInvenParts.h"

#include <memory>
#include <set>
#include <string>

namespace PlayerDetailFlowTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

constexpr int HeldCard = 10001;

// The detail box bound as the app binds it, against the local server over loopback: each press
// goes out as the real request, and the server's answer comes back through the box's router.
class PlayerDetailFlowTest : public DevServerTest::LobbyFlowFixture<> {
protected:
    explicit PlayerDetailFlowTest(Club club = Club::Created) : LobbyFlowFixture("id-detail", "detail-flow", club) {}
    void TearDown() override {
        PlayerViewUI::playerViewUI = nullptr;
        LobbyFlowFixture::TearDown();
    }
    // Experience items, and two more copies of the held card to enchant it.
    void SeedClub(DevServer::Store& db) override {
        db.Prepare("INSERT OR REPLACE INTO items (user_key, item_id, count) SELECT user_key, 201, 3 FROM clubs").Run();
        db.Prepare("UPDATE club_cards SET count = 3 WHERE player_id = ?1").Bind(1, HeldCard).Run();
    }

    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "(none)"; }
};

TEST_F(PlayerDetailFlowTest, LockAndFeedACardAndSeeTheAnswers) {
    const auto card = CardManager::Inst().FindCard(HeldCard);
    ASSERT_NE(card, nullptr);
    PlayerDetailBoxUI* box = PlayerDetailPackets::Open(card);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금");

    PressAndAnswer(Engine::UIAutomation::Find("btn_Lock"));
    EXPECT_TRUE(card->isLock);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금 해제");
    // The dispatch shows the lock message over the box; it passes by itself.
    Engine::Application::RunFor(3.0);

    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Expup"));
    PlayerExpBoxUI* exp = box->playerExpBoxUI.get();
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(Shown(exp->itemSliderGroup.label_itemCount), "3");
    PressAndAnswer(exp->btn_Use->gameObject());
    EXPECT_EQ(card->playerExp(), 1500);
    EXPECT_TRUE(exp->isEffect);
    Engine::Application::RunFor(exp->playTime + 0.5);
    EXPECT_FALSE(exp->isEffect);
    EXPECT_EQ(Shown(exp->expGroup.label_CurrLv), "Lv." + std::to_string(card->playerLevel()));
    EXPECT_EQ(Shown(box->label_level), "Lv." + std::to_string(card->playerLevel()) + "/" + std::to_string(card->GetMaxLevel()));
    EXPECT_EQ(ItemManager::Inst().GetItemBase(201), nullptr);  // all three spent
    exp->SetActive(false);

    // Enchant: one copy goes into the next step.
    const int step = card->playerEnchant();
    ASSERT_TRUE(Engine::UIAutomation::Press("MainGroupUI/btn_Enchant"));
    EXPECT_EQ(box->currentPage(), PlayerDetailBoxUI::Page::Enchant);
    PressAndAnswer(Engine::UIAutomation::Find("EnchantGroupUI/btn_Enchant"));
    EXPECT_EQ(card->playerEnchant(), step + 1);
    Engine::Application::RunFor(3.0);
    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Back"));

    // Tendency: the tree opens from the main page, a tap on node 1 opens its detail box, and the
    // develop button's answer gives the node its first point.
    PlayerTendencyBase* tree = card->tendencyBase();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->remainPoint(), 0) << "the experience gave the card tendency points";
    const int before = tree->remainPoint();
    ASSERT_TRUE(Engine::UIAutomation::Press("MainGroupUI/btn_Property"));
    Engine::Application::RunFor(0.2);
    auto* treeBox = MainUI::GetUI<PlayerTendencyBoxUI>(UI::PlayerTendencyBoxUI);
    ASSERT_NE(treeBox, nullptr);
    ASSERT_TRUE(treeBox->uiNodeList);
    Engine::Transform* nodeOne = treeBox->uiNodeList->transform()->Find("Nodes/TendencyNodeNo_001/PlayerTendencyNodeIconUI(Clone)");
    ASSERT_NE(nodeOne, nullptr);
    ASSERT_TRUE(Engine::UIAutomation::Press(nodeOne->gameObject()));
    Engine::Application::RunFrame();  // the tree's refresh holds the waiting overlay for its load
    auto* nodeBox = MainUI::GetUI<PlayerTendencyNodeDetailBoxUI>(UI::PlayerTendencyNodeDetailBoxUI);
    ASSERT_NE(nodeBox, nullptr);
    ASSERT_TRUE(nodeBox->isActive());
    PressAndAnswer(nodeBox->button_DevelopOK->gameObject());
    const PlayerTendencyNodeBase* developed = tree->GetNodeBase(1);
    ASSERT_NE(developed, nullptr);
    EXPECT_EQ(developed->currPoint(), 1);
    EXPECT_EQ(tree->remainPoint(), before - 1);
    EXPECT_FALSE(nodeBox->isActive());  // the answer closes the node box
    Engine::Application::RunFrame();
    EXPECT_EQ(Shown(treeBox->uiTendencyInfo.label_TendencyPoint), std::to_string(before - 1));
}

// The server's sample account: every card of the tables, some locked, two rosters, worn buffs.
class InventoryFlowTest : public PlayerDetailFlowTest {
protected:
    InventoryFlowTest() : PlayerDetailFlowTest(Club::Sample) {}
};

TEST_F(InventoryFlowTest, TheSampleClubHoldsEveryKindOfCardInTwoRostersWithBuffsWorn) {
    const auto& cards = CardManager::Inst().cards();
    EXPECT_GE(cards.size(), 40u);
    std::set<int> kinds, clubs;
    int locked = 0, pitchers = 0;
    for (const auto& card : cards) {
        kinds.insert(static_cast<int>(card->cardKind()));
        clubs.insert(card->teamGroupTID());
        locked += card->isLock ? 1 : 0;
        pitchers += card->IsPitcher() ? 1 : 0;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(clubs, (std::set<int>{1, 2, 3}));
    EXPECT_GT(locked, 0);
    EXPECT_GT(pitchers, 0);
    EXPECT_LT(pitchers, static_cast<int>(cards.size()));
    // Growth to look at: a full card, jokers of a kind, experience items, a tree with a complete node.
    int full = 0, completeTrees = 0;
    for (const auto& card : cards) {
        PlayerDetail::EnchantInfo growth;
        growth.SetPlayerBase(card);
        full += growth.isFullCard() ? 1 : 0;
        const PlayerTendencyBase* tree = card->tendencyBase();
        completeTrees += tree && !tree->GetCompleteNodeList().empty() && tree->remainPoint() > 0 ? 1 : 0;
    }
    EXPECT_EQ(full, 1);
    EXPECT_EQ(completeTrees, 1);
    for (const int item : {201, 301, 401, 101, 50001, 50002, 50003, 50004}) EXPECT_NE(ItemManager::Inst().GetItemBase(item), nullptr) << item;
    // Six pieces of equipment, two of them worn.
    int worn = 0;
    for (const auto& stuff : StuffManager::Inst().lstStuff) worn += stuff->playerID != 0 ? 1 : 0;
    EXPECT_EQ(StuffManager::Inst().lstStuff.size(), 6u);
    EXPECT_EQ(worn, 2);
    EXPECT_EQ(UserTeamManager::Inst().rosterCount(), 2);
    for (int rosterNo = 1; rosterNo <= 2; ++rosterNo) {
        const auto roster = UserTeamManager::Inst().FindRoster(rosterNo);
        ASSERT_NE(roster, nullptr) << rosterNo;
        EXPECT_TRUE(roster->isEquipTeamBuff()) << rosterNo;
    }
}

// The card inventory bound as the app binds it: a row's lock goes to the server, its answer comes
// back through the dispatch, and the row and the detail box show the card locked.
TEST_F(InventoryFlowTest, LockingFromAnInventoryRowChangesEveryShownCopy) {
    const auto card = CardManager::Inst().FindCard(HeldCard);
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->isLock);
    PlayerInvenBoxUI* inventory = PlayerInvenPackets::Open();
    ASSERT_NE(inventory, nullptr);
    Engine::Application::RunFrame();  // the scroll view places its rows in the frame
    PlayerInvenCardUI* row = nullptr;
    for (PlayerInvenCardUI* shown : inventory->rows())
        if (shown->playerBase == card) row = shown;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lockimg->color(), ContentsColorTBL::GetColor(99));
    Engine::Transform* lock = row->transform()->Find("Lock");
    ASSERT_NE(lock, nullptr);

    Engine::LogCapture log;
    PressAndAnswer(lock->gameObject());
    EXPECT_TRUE(card->isLock);
    EXPECT_EQ(row->lockimg->color(), ContentsColorTBL::GetColor(12));
    // The detail box opened on the card afterwards shows it locked too.
    PlayerDetailBoxUI* detail = PlayerDetailPackets::Open(card);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Shown(detail->mainGroupUI->label_Lock), "잠금 해제");
    EXPECT_FALSE(log.Contains("Action : Error!!!"));
}

}  // namespace

}  // namespace PlayerDetailFlowTestLocal
