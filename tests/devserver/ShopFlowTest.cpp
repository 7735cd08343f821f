#include "tests/devserver/LobbyFlowFixture.h"

#include "core/bindings/MainTopPackets.h"
#include "devserver/SampleShop.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/lobby/MainTopUI.h"
#include "ui/shop/ShopBoxUI.h"
#include "ui/shop/ShopProductUI.h"
#include "ui/team/TeamManagementBoxUI.h"

#include <string>

namespace ShopFlowTestLocal {

namespace {

using Net::PROTOCOL_TYPE;

// The top bar bound as the lobby binds it, with the sample account: the shop opens from the bar.
class ShopFlowTest : public DevServerTest::LobbyFlowFixture<> {
protected:
    ShopFlowTest() : LobbyFlowFixture("id-shop", "shop-flow") {}
    void TearDown() override {
        MainTopUI::instance = nullptr;
        LobbyFlowFixture::TearDown();
    }

    static ShopProductUI* RowOf(ShopBoxUI* box, int prdUID) {
        for (const auto& row : box->lstProduct)
            if (row && row->IsEqual(prdUID)) return row.get();
        return nullptr;
    }
    static std::string Text(const Engine::Text* label) { return label ? label->text() : std::string("<none>"); }
};

TEST_F(ShopFlowTest, TheTopBarOpensTheShopAndAPurchaseShowsItsToastMoneyAndCount) {
    MainTopUI::Active(true, MainTopPackets::Make());
    MainTopUI* bar = MainTopUI::instance.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Text(bar->label_GoldValue.get()), "1,500");
    EXPECT_EQ(Text(bar->label_CashValue.get()), "15");

    const Net::Frame list = PressAndAnswer(bar->gameObject()->transform()->Find("Money/btn_Shop")->gameObject());
    EXPECT_EQ(list.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_SHOPPRODUCT_LIST));
    auto* box = MainUI::GetUI<ShopBoxUI>(UI::ShopBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isActive());
    // Group 1: the limited box with one purchase left, two unlimited products, the ended sale.
    ASSERT_EQ(box->lstProduct.size(), 4u);
    ShopProductUI* limited = RowOf(box, DevServer::SampleShop::LimitedProduct);
    ShopProductUI* ended = RowOf(box, DevServer::SampleShop::EndedProduct);
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(Text(limited->label_Limited.get()), "남은 구매 횟수 (2/3)");
    EXPECT_TRUE(limited->button_Buy->interactable());
    EXPECT_FALSE(ended->button_Buy->interactable());

    // The last of the limited boxes: the toast, the bar's new gold, the row at its limit.
    const Net::Frame bought = PressAndAnswer(limited->button_Buy->gameObject());
    EXPECT_EQ(bought.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE));
    EXPECT_EQ(ToastText(), ItemTBL::GetData(101)->itemName() + " x1 구매 완료");
    EXPECT_EQ(Text(bar->label_GoldValue.get()), "1,000");
    EXPECT_EQ(Text(limited->label_Limited.get()), "남은 구매 횟수 (3/3)");
    EXPECT_FALSE(limited->button_Buy->interactable());
    EXPECT_EQ(ItemManager::Inst().GetItemBase(101) ? ItemManager::Inst().GetItemBase(101)->itemCount : -1, 6);

    // The price shown is the price paid; a second one is past the gold and refused.
    ShopProductUI* onSale = RowOf(box, 2);
    ASSERT_NE(onSale, nullptr);
    EXPECT_EQ(Text(onSale->label_BuyAmount.get()), "1,000");
    PressAndAnswer(onSale->button_Buy->gameObject());
    EXPECT_EQ(Text(bar->label_GoldValue.get()), "0");
    ToastUI::main->SetActive(false);
    PressAndAnswer(onSale->button_Buy->gameObject());
    EXPECT_EQ(Text(bar->label_GoldValue.get()), "0");
    EXPECT_NE(ToastText(), "");
    EXPECT_NE(ToastText(), ItemTBL::GetData(201)->itemName() + " x5 구매 완료");

    // One cash item is within the cash; the second is refused and the money stays.
    ShopProductUI* cashItem = RowOf(box, 3);
    ASSERT_NE(cashItem, nullptr);
    PressAndAnswer(cashItem->button_Buy->gameObject());
    EXPECT_EQ(Text(bar->label_CashValue.get()), "5");
    const Net::Frame refused = PressAndAnswer(cashItem->button_Buy->gameObject());
    EXPECT_EQ(refused.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE));
    EXPECT_EQ(Text(bar->label_CashValue.get()), "5");
    EXPECT_EQ(UserInfo::cash(), 5);
}

TEST_F(ShopFlowTest, TheLobbysBindingRedrawsTheBarAfterItsAnswersAndOpensTheHub) {
    MainTopUI::Active(true, MainTopPackets::Make());
    MainTopUI* bar = MainTopUI::instance.get();
    ASSERT_NE(bar, nullptr);
    // Outside the campaign scene the lobby's group shows.
    EXPECT_TRUE(bar->goTeamInfo->activeInHierarchy());
    EXPECT_FALSE(bar->goContentGroup->activeInHierarchy());
    UserInfo::SetAccountName("New Owls");
    EXPECT_TRUE(Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_USER_NAME));
    EXPECT_EQ(Text(bar->label_TeamName.get()), "New Owls");

    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(bar->gameObject()->transform()->Find("goTeamInfo/btn_Account")->gameObject()));
    const auto* hub = MainUI::GetUI<TeamManagementBoxUI>(UI::TeamManagementBoxUI);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->gameObject()->activeInHierarchy());
    TeamManagementBoxUI::Close();
}

}  // namespace

}  // namespace ShopFlowTestLocal
