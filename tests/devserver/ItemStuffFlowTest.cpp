#include "tests/devserver/LobbyFlowFixture.h"

#include "club/account/UserInfo.h"
#include "club/items/ItemBase.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/bindings/ItemInvenPackets.h"
#include "core/bindings/StuffManagerPackets.h"
#include "core/effects/EffectBoxes.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "core/effects/EffectStuffMakingInfo.h"
#include "core/effects/EventActionManager.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/framework/MainUI.h"
#include "ui/items/ItemIconUI.h"
#include "ui/items/ItemInvenBoxUI.h"
#include "ui/items/ItemInvenParts.h"
#include "ui/items/ItemPackageOpenBoxUI.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/items/JokerSelectBoxUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/stuff/ResultStuffMakingBoxUI.h"
#include "ui/stuff/StuffInvenBoxUI.h"
#include "ui/stuff/StuffInvenResolveBoxUI.h"
#include "ui/stuff/StuffMakingBoxUI.h"
#include "ui/stuff/StuffMakingParts.h"
#include "ui/stuff/StuffManagerBoxUI.h"
#include "ui/toolkit/UILabel.h"

#include <memory>
#include <string>

namespace ItemStuffFlowTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

constexpr int BoxItem = 101;
constexpr int LegendJoker = 50004;
constexpr int RecipeItem = 401;
constexpr int MaterialItem = 402;

// The item inventory and the equipment manager bound as the app binds them, against the local
// server over loopback: each press goes out as the real request and the server's answer comes
// back through the answer dispatch.
class ItemStuffFlowTest : public DevServerTest::LobbyFlowFixture<> {
protected:
    ItemStuffFlowTest() : LobbyFlowFixture("id-item-stuff", "item-stuff-flow", Club::Created) {}
    void SetUp() override {
        LobbyFlowFixture::SetUp();
        EventActionManager::Inst().Clear();
        EffectBoxes::Bind();
    }
    void TearDown() override {
        // The bindings are process-wide: later tests expect the effects unbound.
        EffectStuffMakingInfo::openBox = nullptr;
        EffectSkillUpInfo::openBox = nullptr;
        EffectPlayerEnchantInfo::openBox = nullptr;
        EventActionManager::Inst().Clear();
        LobbyFlowFixture::TearDown();
    }

    // Items of every category, a box, a legend joker, the materials of a recipe, gold, and six
    // pieces of which one is worn.
    void SeedClub(DevServer::Store& db) override {
        for (const auto& [id, count] : {std::pair{BoxItem, 2}, {LegendJoker, 1}, {RecipeItem, 1}, {MaterialItem, 3}, {201, 2}, {301, 1}}) {
            db.Prepare("INSERT OR REPLACE INTO items (user_key, item_id, count) SELECT user_key, ?1, ?2 FROM clubs")
                .Bind(1, id)
                .Bind(2, count)
                .Run();
        }
        db.Prepare("UPDATE clubs SET gold = 100000").Run();
        for (int stuffID : {3101, 3102, 3103, 3104, 3201, 3202})
            db.Prepare("INSERT INTO stuff (user_key, stuff_id) SELECT user_key, ?1 FROM clubs").Bind(1, stuffID).Run();
        db.Prepare("UPDATE stuff SET owner = (SELECT player_id FROM club_cards ORDER BY player_id LIMIT 1) WHERE uid = 1").Run();
    }
    static int HeldItems(int itemID) {
        for (const auto& item : ItemManager::Inst().itemList)
            if (item && item->itemID() == itemID) return item->itemCount;
        return 0;
    }
    static void SelectItem(ItemInvenBoxUI& box, int itemID) {
        for (const auto& icon : box.uiList->lstItemIcons) {
            if (icon->info.iBase && icon->info.iBase->itemID() == itemID) {
                icon->OnClickItem();
                return;
            }
        }
        ADD_FAILURE() << "item " << itemID << " is not listed";
    }
};

TEST_F(ItemStuffFlowTest, OpenABoxAndUseAJoker) {
    ASSERT_EQ(HeldItems(BoxItem), 2);
    ItemInvenBoxUI* box = ItemInvenPackets::Open();
    ASSERT_NE(box, nullptr);
    Engine::Application::RunFrame();
    EXPECT_EQ(box->currCategory(), ItemCategory::Etc);
    SelectItem(*box, BoxItem);
    box->uiDetail->uiUseGroup.slider->SetValue(1.0f);
    PressAndAnswer(Engine::UIAutomation::Find("btn_Use"));
    EXPECT_EQ(HeldItems(BoxItem), ServerItems(BoxItem));
    EXPECT_EQ(HeldItems(BoxItem), 1);
    EXPECT_EQ(HeldItems(201), ServerItems(201));
    auto* package = MainUI::GetUI<ItemPackageOpenBoxUI>(UI::ItemPackageOpenBoxUI);
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(package->isActive());
    // The box's items: two experience cards and an accel item (its gold is toasted).
    ASSERT_EQ(package->lstConts.size(), 2u);
    EXPECT_EQ(package->lstConts[0].contentID, 201);
    EXPECT_EQ(package->lstConts[1].contentID, 301);
    EXPECT_EQ(HeldItems(301), ServerItems(301));
    package->OnClose();

    SelectItem(*box, LegendJoker);
    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Use"));
    auto* select = MainUI::GetUI<JokerSelectBoxUI>(UI::JokerSelectBoxUI);
    ASSERT_NE(select, nullptr);
    ASSERT_FALSE(select->listUI->lstBase.empty());
    const int chosen = select->listUI->lstBase.front()->uniqueID();
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press("Candidate0"));
    auto* confirm = MainUI::GetUI<JokerConfirmBoxUI>(UI::JokerConfirmBoxUI);
    ASSERT_NE(confirm, nullptr);
    PressAndAnswer(confirm->label_OKBtn->transform()->parent()->gameObject());
    EXPECT_NE(CardManager::Inst().FindCard(chosen), nullptr);
    EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM club_cards WHERE player_id = " + std::to_string(chosen)), 1);
    EXPECT_EQ(HeldItems(LegendJoker), ServerItems(LegendJoker));
    EXPECT_FALSE(select->isActive());
    EXPECT_TRUE(package->isActive());
    EXPECT_TRUE(package->isJoker);
}

TEST_F(ItemStuffFlowTest, CraftAPieceAndReleaseOne) {
    ASSERT_EQ(StuffManager::Inst().stuffCount(), 6);
    StuffManagerBoxUI* box = StuffManagerPackets::Open();
    ASSERT_NE(box, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press("Tab_Making"));
    StuffMakingItemUI* recipe = box->makingPage->rows().front();
    ASSERT_TRUE(recipe->btn_Make->interactable());
    PressAndAnswer(recipe->btn_Make->gameObject());
    EXPECT_EQ(StuffManager::Inst().stuffCount(), 7);
    EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM stuff"), 7);
    EXPECT_EQ(HeldItems(MaterialItem), ServerItems(MaterialItem));
    EXPECT_EQ(HeldItems(RecipeItem), ServerItems(RecipeItem));
    EXPECT_EQ(UserInfo::gameMoney(), ServerCount("SELECT gold FROM clubs"));
    EXPECT_FALSE(box->isActive());
    auto* result = MainUI::GetUI<ResultStuffMakingBoxUI>(UI::ResultStuffMakingBoxUI);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isActive());
    Engine::Application::RunFor(ResultStuffMakingBoxUI::BlockSeconds + 0.1);
    result->OnClickClose();
    EXPECT_TRUE(box->isActive());
    EXPECT_TRUE(EventActionManager::Inst().events().empty());

    ASSERT_TRUE(Engine::UIAutomation::Press("Tab_Inven"));
    const auto piece = box->invenPage->lstRow.front()->lstUnit[1]->stuffBase;
    ASSERT_NE(piece, nullptr);
    box->invenPage->OnClickResolve(piece, nullptr);
    auto* resolve = MainUI::GetUI<StuffInvenResolveBoxUI>(UI::StuffInvenResolveBoxUI);
    ASSERT_NE(resolve, nullptr);
    Engine::Application::RunFrame();
    PressAndAnswer(resolve->label_OK->transform()->parent()->gameObject());
    EXPECT_EQ(StuffManager::Inst().stuffCount(), ServerCount("SELECT COUNT(*) FROM stuff"));
    EXPECT_EQ(StuffManager::Inst().stuffCount(), 6);
    EXPECT_EQ(StuffManager::Inst().FindStuff(piece->uID()), nullptr);
    auto* receipt = MainUI::GetUI<ItemReceiveBoxUI>(UI::ItemReceiveBoxUI);
    ASSERT_NE(receipt, nullptr);
    EXPECT_TRUE(receipt->isActive());
}

// The making request alone: refusals take nothing, a make takes the materials and the price.
TEST_F(ItemStuffFlowTest, MakingRefusesUnknownRecipesAndMissingMaterialsOrGold) {
    struct Case { const char* name; int recipe; int materials; int gold; int code; int pieces; };
    const Case cases[] = {
        {"unknown recipe", 999, 3, 100000, 7, 6},
        {"materials short", 5101, 2, 100000, 9, 6},
        {"gold short", 5101, 3, 499, 9, 6},
        {"made", 5101, 3, 500, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DevServer::Store db(DatabasePath());
            db.Prepare("UPDATE items SET count = ?1 WHERE item_id = ?2").Bind(1, c.materials).Bind(2, MaterialItem).Run();
            db.Prepare("UPDATE clubs SET gold = ?1").Bind(1, c.gold).Run();
        }
        const Net::Frame answer = session_->ExchangeLast([&] { return GProtocol::OnSend_R_PLAYER_STUFF_MAKE(c.recipe); });
        Net::PacketRead reader = GameSession::Reader(answer);
        std::shared_ptr<StuffBase> made;
        const Net::Result result = GProtocol::OnRecv_A_PLAYER_STUFF_MAKE(reader, made);
        Packet::UnlockAll();
        EXPECT_EQ(static_cast<int>(result.returnCode()), c.code);
        EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM stuff"), c.pieces);
        EXPECT_EQ(ServerItems(MaterialItem), c.code == 0 ? 0 : c.materials);
        EXPECT_EQ(ServerCount("SELECT gold FROM clubs"), c.code == 0 ? 0 : c.gold);
        if (c.code == 0) {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->stuffID(), 3101);
        }
    }
}

}  // namespace

}  // namespace ItemStuffFlowTestLocal
