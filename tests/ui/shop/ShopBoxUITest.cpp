/*
 * Exercises the shop box from opening to purchase, with outgoing requests written as strings into
 * a list and answers fed through the real packet handler. A test opens the box with the recording
 * links, then plays the server: it refills ProductManager and dispatches the list answer, after
 * which the box builds its product rows from the manager. The box has to be open before an answer
 * is dispatched, since its protocol object is created from the links handed to it. ProductManager,
 * the packet handler and the wall clock are shared state, set up and taken down around each test.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "club/goods/Product.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "core/bindings/ShopBoxUIProtocol.h"
#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/answers/PacketHandler.h"
#include "tables/ExpireTimer.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "ui/shop/ShopBoxUI.h"
#include "ui/shop/ShopProductUI.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <memory>
#include <string>
#include <vector>

namespace ShopBoxUITestLocal {

namespace {

using Net::PROTOCOL_TYPE;

// The buy methods are kept as plain ints so that they fit Spec::buyMethod; AnswerList casts them
// back to the enum.
constexpr int Gold = static_cast<int>(Product::BuyMethod::Gold);
constexpr int Cash = static_cast<int>(Product::BuyMethod::Cash);
// An item id used as one without a table row. ItemName must not be called with it, as that helper
// dereferences the row it looks up.
constexpr int MissingItem = 99999;

// One product of a list answer, filled by position, so the field order must match the braces in
// the tests. The unlimited products here carry 0 for both maxCount and nowCount, and seconds is
// the sale time left, with 0 meaning the sale is over.
struct Spec {
    int uid;
    Product::Type type;
    int itemID;
    int itemCount;
    int buyMethod;
    int price;
    int maxCount;
    int nowCount;
    int seconds;
};

// The shop box from its shipped template, its requests recorded, its answers registered through
// the real protocol so the test answers as the server's dispatch would.
class ShopBoxUITest : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        // Sale timers count against the clock, so it is pinned to a fixed start; otherwise the
        // time left would depend on when the test runs. TearDown resets it.
        FollowVirtualClockFrom(Engine::DateTime(2026, 12, 1, 12, 0, 0));
        ProductManager::Inst().Initialize();
        Net::PacketHandler::Initialize();
    }
    void TearDown() override {
        Net::PacketHandler::Destroy();
        ProductManager::Inst().Destroy();
        Engine::WallClock::Reset();
        RosterUIFixture::TearDown();
    }

    // The callbacks capture the fixture and append to sent, so the box must not send after the
    // fixture is gone. Returning true reports each request as sent.
    ShopBoxUI::Packets Fake() {
        ShopBoxUI::Packets packets;
        packets.sendProductList = [this](int group) {
            sent.push_back("list " + std::to_string(group));
            return true;
        };
        packets.sendPurchase = [this](int uid, int count) {
            sent.push_back("buy " + std::to_string(uid) + " " + std::to_string(count));
            return true;
        };
        packets.makeProtocol = [](ShopBoxUI& box) { return std::make_unique<ShopBoxUIProtocol>(box); };
        return packets;
    }
    // The list answer: the manager refilled, then the box's page.
    static void AnswerList(const std::vector<Spec>& specs) {
        // Without the clear, products of an earlier answer would stay in the manager beside the
        // new ones and the row counts would be off.
        ProductManager::Inst().Clear();
        for (const Spec& s : specs) {
            auto product = std::make_shared<Product>();
            product->prdUID = s.uid;
            product->prdType = s.type;
            product->itemID = s.itemID;
            product->itemCount = s.itemCount;
            product->buyMethod = static_cast<Product::BuyMethod>(s.buyMethod);
            product->buyAmount = s.price;
            product->buyMaxCount = s.maxCount;
            product->buyNowCount = s.nowCount;
            product->timer.Active(s.seconds);
            ProductManager::Inst().UpdateProduct(product);
        }
        // The dispatch is expected to find a handler, which is why each test opens its box before
        // calling this.
        EXPECT_TRUE(Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_SHOPPRODUCT_LIST));
    }
    static std::string ItemName(int itemID) { return Manage::Utility::GetString(ItemTBL::GetData(itemID)->nameStringTID); }
    // A row without a buy button counts as disabled instead of crashing the test.
    static bool Enabled(ShopProductUI* row) { return row->button_Buy && row->button_Buy->interactable(); }

    std::vector<std::string> sent;
};

TEST_F(ShopBoxUITest, OpeningAsksForGroupOneOnceAndTheTabsFollowTheGroup) {
    ShopBoxUI* box = ShopBoxUI::Open(Fake());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MainUI::GetUI<ShopBoxUI>(UI::ShopBoxUI), box);
    EXPECT_EQ(sent, std::vector<std::string>{"list 1"});
    EXPECT_EQ(box->selectCategory(), 1);
    ASSERT_EQ(box->uiCategorySprite.size(), 3u);
    // Colors are compared only when the register holds some. The shown tab takes color 98 and the
    // others 96, so the two swap when the second tab is pressed.
    if (ColorRegister::colorSize() > 0) {
        EXPECT_EQ(box->uiCategorySprite[0]->color(), ColorRegister::GetColor(98));
        EXPECT_EQ(box->uiCategorySprite[1]->color(), ColorRegister::GetColor(96));
    }

    // Closed and opened again on the group still shown: the rows stay and nothing is asked.
    AnswerList({{1, Product::Type::UnLimited, 201, 1, Gold, 800, 0, 0, 3600}});
    // One row is present at this point, so the size check after reopening can tell kept rows from
    // emptied ones.
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(ShopBoxUI::Open(Fake()), box);
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(sent, std::vector<std::string>{"list 1"});
    EXPECT_EQ(box->lstProduct.size(), 1u);

    // Another tab empties the rows and asks for its group; the shown tab asks nothing.
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Tab2"));
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Tab2"));
    EXPECT_EQ(sent, (std::vector<std::string>{"list 1", "list 2"}));
    EXPECT_EQ(box->selectCategory(), 2);
    EXPECT_TRUE(box->lstProduct.empty());
    if (ColorRegister::colorSize() > 0) {
        EXPECT_EQ(box->uiCategorySprite[0]->color(), ColorRegister::GetColor(96));
        EXPECT_EQ(box->uiCategorySprite[1]->color(), ColorRegister::GetColor(98));
    }
}

TEST_F(ShopBoxUITest, RowsShowTheItemPriceTimeAndPurchasesLeft) {
    struct Row { const char* name; std::string label; std::string amount; std::string value; std::string limited;
                 std::string price; bool enabled; std::string sprite; };
    ShopBoxUI* box = ShopBoxUI::Open(Fake());
    ASSERT_NE(box, nullptr);
    AnswerList({
        {5, Product::Type::Limited, 101, 1, Gold, 500, 3, 3, 86400},
        {6, Product::Type::UnLimited, 201, 10, Gold, 1000, 0, 0, 86400},
        {7, Product::Type::UnLimited, 2, 1, Cash, 12500, 0, 0, 0},
        {8, Product::Type::Limited, 1, 1, Cash, 50, 2, 1, 3600},
    });
    // The button is off for either of two reasons: the limit is reached (3/3) or no sale time is
    // left (0 seconds), the latter even for an unlimited product. Items 101 and 201 leave the
    // value label empty, while 2 and 1 fill it. A count of 1 shows no amount, 10 shows "x 10".
    // Gold uses sprite C_CASH_L_002 and Cash C_CASH_L_001.
    const Row rows[] = {
        {"bought up", ItemName(101), "", "", "남은 구매 횟수 (3/3)", "500", false, "C_CASH_L_002"},
        {"ten of an item", ItemName(201), "x 10", "", "", "1,000", true, "C_CASH_L_002"},
        {"sale over", ItemName(2), "", "1루비", "", "12,500", false, "C_CASH_L_001"},
        {"one left", ItemName(1), "", "1골드", "남은 구매 횟수 (1/2)", "50", true, "C_CASH_L_001"},
    };
    ASSERT_EQ(box->lstProduct.size(), std::size(rows));
    // Rows are matched by index, so this also checks that the box keeps the order in which the
    // products were added.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& want = rows[i];
        SCOPED_TRACE(want.name);
        ShopProductUI* row = box->lstProduct[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row->gameObject()));
        EXPECT_EQ(Read(row->label_Name.get()), want.label);
        EXPECT_EQ(Read(row->label_Amount.get()), want.amount);
        EXPECT_EQ(Read(row->label_ItemValue.get()), want.value);
        EXPECT_EQ(Read(row->label_Limited.get()), want.limited);
        EXPECT_EQ(Read(row->label_BuyAmount.get()), want.price);
        EXPECT_EQ(Enabled(row), want.enabled);
        EXPECT_EQ(row->sprite_BuyMethod->spriteName(), want.sprite);
    }
    // The expected text comes from a second timer of the same 86400 seconds, which keeps the
    // wording out of the test. The two agree only while the virtual clock has not moved between
    // them.
    EXPECT_EQ(Read(box->lstProduct[0]->label_Timer.get()), Manage::Utility::ToExpireTimerString([] {
                  ExpireTimer timer;
                  timer.Active(86400);
                  return timer;
              }()));
}

TEST_F(ShopBoxUITest, ABuyPressSendsOneAndTheAnswerReappliesTheRow) {
    ShopBoxUI* box = ShopBoxUI::Open(Fake());
    ASSERT_NE(box, nullptr);
    AnswerList({
        {5, Product::Type::Limited, 101, 1, Gold, 500, 3, 2, 86400},
        {6, Product::Type::Limited, 201, 1, Gold, 500, 1, 1, 86400},
    });
    ASSERT_EQ(box->lstProduct.size(), 2u);
    // The pointer is read again after the purchase answer, so that answer has to update this row
    // in place and not replace it.
    ShopProductUI* row = box->lstProduct[0].get();
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(row->button_Buy->gameObject()));
    // A disabled button sends nothing.
    Engine::UIAutomation::Press(box->lstProduct[1]->button_Buy->gameObject());
    EXPECT_EQ(sent, (std::vector<std::string>{"list 1", "buy 5 1"}));

    // The codec added the purchase to the manager's product; the page shows it at its limit.
    ProductManager::Inst().FindProduct(5)->buyNowCount = 3;
    // The answer names only the product. The new count, raised from 2 to 3, is already in the
    // manager, and the box has to read it from there.
    auto bought = std::make_shared<PurcahseResult>();
    bought->prdUID = 5;
    EXPECT_TRUE(Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE, bought));
    EXPECT_EQ(Read(row->label_Limited.get()), "남은 구매 횟수 (3/3)");
    EXPECT_FALSE(Enabled(row));
    // The list entry behind the row turns invalid too, not only the button.
    EXPECT_FALSE(box->entries()[0].valid);
}

TEST_F(ShopBoxUITest, APooledRowForAnItemWithoutARowClearsItsTextsAndFollowsValidity) {
    ShopBoxUI* box = ShopBoxUI::Open(Fake());
    ASSERT_NE(box, nullptr);
    AnswerList({{5, Product::Type::UnLimited, 201, 10, Gold, 800, 0, 0, 3600}});
    ASSERT_EQ(box->lstProduct.size(), 1u);
    ShopProductUI* first = box->lstProduct[0].get();
    // The row is first shown with a real name and an amount of 10, so that anything left over
    // after reuse would be visible.
    EXPECT_EQ(Read(first->label_Name.get()), ItemName(201));

    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Tab2"));
    AnswerList({{9, Product::Type::Limited, MissingItem, 10, Gold, 300, 2, 0, 3600}});
    ASSERT_EQ(box->lstProduct.size(), 1u);
    // The pool hands the same row out again: none of the other product's item is left on it.
    ShopProductUI* row = box->lstProduct[0].get();
    EXPECT_EQ(Read(row->label_Name.get()), "");
    EXPECT_EQ(Read(row->label_Amount.get()), "");
    EXPECT_FALSE(Shown(row->txt_Icon.get()));
    // Price, limit and button come from the product and not from the item, so they are still
    // filled: 0 of 2 bought with 3600 seconds left keeps the row buyable.
    EXPECT_EQ(Read(row->label_BuyAmount.get()), "300");
    EXPECT_EQ(Read(row->label_Limited.get()), "남은 구매 횟수 (0/2)");
    EXPECT_TRUE(Enabled(row));
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(row->button_Buy->gameObject()));
    EXPECT_EQ(sent.back(), "buy 9 1");
}

TEST_F(ShopBoxUITest, TheFrameAndFourRowsAcrossFitTheScreen) {
    ShopBoxUI* box = ShopBoxUI::Open(Fake());
    ASSERT_NE(box, nullptr);
    std::vector<Spec> specs;
    for (int uid = 1; uid <= 4; ++uid) specs.push_back({uid, Product::Type::UnLimited, 201, 1, Gold, 100, 0, 0, 3600});
    AnswerList(specs);
    Engine::Application::RunFrame();
    ASSERT_EQ(box->lstProduct.size(), 4u);
    auto* frame = dynamic_cast<Engine::RectTransform*>(box->transform()->Find("Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(frame->sizeDelta().x, 1280.0f);
    EXPECT_LE(frame->sizeDelta().y, 720.0f);
    // The four rows of one line stand inside the frame, side by side.
    float previous = -1.0e9f;
    // The starting value lies far left of any row, so the first comparison passes. After that x
    // must grow strictly, which fails if a row wraps to a new line or two rows overlap exactly.
    for (const auto& row : box->lstProduct) {
        // Positions are taken into the frame's own space, so its place on the screen does not
        // matter. Each row's x must stay more than 100 units inside half the width: in a frame
        // 1280 wide, below 540 on either side.
        const Engine::Vector3 at = frame->InverseTransformPoint(row->transform()->position());
        EXPECT_LT(std::abs(at.x) + 100.0f, frame->sizeDelta().x / 2.0f);
        EXPECT_GT(at.x, previous);
        previous = at.x;
    }
}

TEST_F(ShopBoxUITest, AnEmptyListLeavesNoRowsAndMissingLinksAreNamed) {
    // The capture starts before the box opens, because the missing links are reported during
    // opening.
    Engine::LogCapture log;
    ShopBoxUI* box = ShopBoxUI::Open(ShopBoxUI::Packets{});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "sendProductList"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "protocolMaker"));
    // Links may be supplied after opening. The list answer dispatched below is handled only
    // because the protocol maker arrives here.
    box->SetPackets(Fake());
    box->ApplyList();
    EXPECT_TRUE(box->lstProduct.empty());
    // The manager holds no products, so the answer itself must also cope with an empty list.
    EXPECT_TRUE(Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_SHOPPRODUCT_LIST));
    EXPECT_TRUE(box->lstProduct.empty());
}

}  // namespace

}  // namespace ShopBoxUITestLocal
