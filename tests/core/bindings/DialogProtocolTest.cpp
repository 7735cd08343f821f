/*
 * Checks the shop's product rules and the two dialog boxes that are rebuilt by network answers. A
 * box gets its protocol from protocolMaker during Init; the protocol registers pages with the
 * packet handler, and each page refreshes the box from the club's managers. The tests therefore
 * change a manager first and then raise the packet by hand. All managers are singletons, so each
 * test sets them up and destroys them again.
 */
#include "core/bindings/RosterChangeBoxUIProtocol.h"
#include "core/bindings/ShopBoxUIProtocol.h"

#include "club/goods/Product.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "club/roster/UserTeamManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/WallClock.h"
#include "net/answers/PacketHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace DialogProtocolTestLocal {

namespace {

// The timer starts running here with the given seconds; 0 makes a product whose time is already
// over.
std::shared_ptr<Product> MakeProduct(int uid, Product::Type type, int maxCount, int nowCount, int seconds) {
    auto product = std::make_shared<Product>();
    product->prdUID = uid;
    product->prdType = type;
    product->buyMaxCount = maxCount;
    product->buyNowCount = nowCount;
    product->timer.Active(seconds);
    return product;
}

TEST(Product, IsValid) {
    // Ties the timers to the virtual clock, so that a slow run cannot use up a product's seconds.
    // Reset at the end gives the clock back to the other tests.
    Engine::WallClock::FollowVirtualClock(true);
    struct Case {
        const char* what;
        Product::Type type;
        int max;
        int now;
        int seconds;
        bool valid;
    };
    // A limited product needs nowCount below maxCount: 3 of 3 is refused, 2 of 3 passes. An
    // unlimited one ignores the counts, so 9 of 3 passes, but it still needs time left.
    const Case cases[] = {
        {"limited, bought up", Product::Type::Limited, 3, 3, 3600, false},
        {"limited, one left", Product::Type::Limited, 3, 2, 3600, true},
        {"unlimited, any counts", Product::Type::UnLimited, 3, 9, 3600, true},
        {"no time left", Product::Type::UnLimited, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MakeProduct(1, c.type, c.max, c.now, c.seconds)->IsValid(), c.valid);
    }
    Engine::WallClock::Reset();
}

TEST(ProductManager, TheFirstProductOfAUidIsKeptAndTheNextListReplacesAll) {
    ProductManager& manager = ProductManager::Inst();
    // Starts without a list at all, whatever ran before; FindProduct must cope with that and
    // return an empty pointer.
    manager.Destroy();
    EXPECT_FALSE(manager.FindProduct(5));
    manager.Initialize();
    const auto first = MakeProduct(5, Product::Type::UnLimited, 0, 0, 60);
    const auto second = MakeProduct(5, Product::Type::Limited, 1, 0, 60);
    EXPECT_EQ(manager.UpdateProduct(first), first);
    // UpdateProduct returns its argument even when the uid is taken, so the return value does not
    // tell whether the product was stored. The list still holds the first one.
    EXPECT_EQ(manager.UpdateProduct(second), second);
    ASSERT_EQ(manager.lstProduct->size(), 1u);
    EXPECT_EQ(manager.FindProduct(5), first);

    // Replacing takes a Clear first; after it, uid 5 is free and the second product gets in.
    manager.Clear();
    manager.UpdateProduct(second);
    manager.UpdateProduct(MakeProduct(6, Product::Type::UnLimited, 0, 0, 60));
    ASSERT_EQ(manager.lstProduct->size(), 2u);
    EXPECT_EQ(manager.FindProduct(5), second);
    manager.Destroy();
    EXPECT_FALSE(manager.lstProduct);
}

// The packet handler is set up before the boxes register pages with it, and destroyed after the
// managers. The application is reset at both ends, so that no game object of one test reaches the
// next.
class DialogProtocols : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Net::PacketHandler::Initialize();
        UserTeamManager::Inst().Initialize();
        ProductManager::Inst().Initialize();
    }
    void TearDown() override {
        ProductManager::Inst().Destroy();
        UserTeamManager::Inst().Destroy();
        Net::PacketHandler::Destroy();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
};

TEST_F(DialogProtocols, TheRosterBoxHidesOnAChangeAndRebuildsOnACopy) {
    Engine::GameObject* go = Engine::GameObject::Create("RosterChangeBoxUI");
    auto* box = go->AddComponent<RosterChangeBoxUI>();
    // Must be set before Init, which is where the protocol is made.
    box->protocolMaker = [](RosterChangeBoxUI& b) { return std::make_unique<RosterChangeBoxUIProtocol>(b); };
    UserTeamManager::Inst().BuildRoster(1);
    // Roster 1 exists already, so Init itself fills the box without waiting for a packet.
    box->Init();
    ASSERT_TRUE(box->protocol());
    EXPECT_EQ(box->rosterNos(), (std::vector<int>{1}));

    UserTeamManager::Inst().BuildRoster(2);
    // A copy rebuilds the list and leaves the box open, while a change closes it.
    EXPECT_TRUE(Net::PacketHandler::PacketAction(Net::PROTOCOL_TYPE::A_ROSTER_COPY));
    EXPECT_EQ(box->rosterNos(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(box->isActive());
    EXPECT_TRUE(Net::PacketHandler::PacketAction(Net::PROTOCOL_TYPE::A_ROSTER_CHANGE));
    EXPECT_FALSE(box->isActive());
}

TEST_F(DialogProtocols, TheShopBoxListsTheProductsAndShowsABoughtOneAnew) {
    Engine::GameObject* go = Engine::GameObject::Create("ShopBoxUI");
    auto* box = go->AddComponent<ShopBoxUI>();
    box->protocolMaker = [](ShopBoxUI& b) { return std::make_unique<ShopBoxUIProtocol>(b); };
    box->Init();
    const auto limited = MakeProduct(5, Product::Type::Limited, 3, 2, 600);
    ProductManager::Inst().UpdateProduct(limited);
    ProductManager::Inst().UpdateProduct(MakeProduct(6, Product::Type::UnLimited, 0, 0, 600));
    EXPECT_TRUE(Net::PacketHandler::PacketAction(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_LIST));
    ASSERT_EQ(box->entries().size(), 2u);
    EXPECT_TRUE(box->entries()[0].valid);

    // The manager holds this same object, so the count rises there too: 3 of 3 is bought up. The
    // purchase answer carries only the uid, by which the entry is found and shown anew.
    limited->buyNowCount = 3;
    auto bought = std::make_shared<PurcahseResult>();
    bought->prdUID = 5;
    EXPECT_TRUE(Net::PacketHandler::PacketAction(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE, bought));
    EXPECT_FALSE(box->entries()[0].valid);
    EXPECT_TRUE(box->entries()[1].valid);
}

TEST_F(DialogProtocols, ABoxWithoutItsMakerLogsAndDroppingTheProtocolRemovesItsPages) {
    Engine::LogCapture log;
    Engine::GameObject* go = Engine::GameObject::Create("ShopBoxUI");
    auto* unbound = go->AddComponent<ShopBoxUI>();
    unbound->Init();
    // Neither Init nor SetPackets may fail without a protocol; the missing maker is only logged.
    unbound->SetPackets({});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ShopBoxUI: no protocolMaker"));

    Engine::GameObject* other = Engine::GameObject::Create("ShopBoxUI");
    auto* box = other->AddComponent<ShopBoxUI>();
    ProductManager::Inst().UpdateProduct(MakeProduct(5, Product::Type::UnLimited, 0, 0, 600));
    {
        // Built directly on the box, without Init, so that the end of the block destroys it and
        // takes its pages out of the packet handler.
        ShopBoxUIProtocol protocol(*box);
        Net::PacketHandler::PacketAction(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_LIST);
        EXPECT_EQ(box->entries().size(), 1u);
    }
    // With the products gone, a rebuild would leave 0 entries. That the box keeps its 1 shows that
    // no page ran.
    ProductManager::Inst().Clear();
    Net::PacketHandler::PacketAction(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_LIST);
    EXPECT_EQ(box->entries().size(), 1u);  // no page left to rebuild it
}

}  // namespace

}  // namespace DialogProtocolTestLocal
