#include "net/requests/GProtocol.h"

#include "base/net/body/CardBodies.h"
#include "club/items/ItemBase.h"
#include "club/stuff/StuffBase.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace NetTest {

namespace ItemCountAnswerTestLocal {

namespace {

using Net::GProtocol;
using Net::PacketRead;

// A plain item of the sample tables, with no expiry.
constexpr int HeldItem = 101;

// A release's gains and a make's materials as the server sends them: one item entry of `count`.
void Release(std::int32_t count) {
    PacketRead reader = AnswerOf(Net::Body::A_PLAYER_STUFF_RELEASE{
        .stuffUID = 77, .items = {{.itemTID = HeldItem, .count = count}}, .money = {.gold = 0, .cash = 0}});
    std::vector<std::shared_ptr<ItemBase>> gains;
    EXPECT_TRUE(GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(reader, gains).isOK());
}

void Make(std::int32_t count) {
    PacketRead reader = AnswerOf(Net::Body::A_PLAYER_STUFF_MAKE{.stuffUID = 78,
                                                                 .stuffTID = 3101,
                                                                 .stats = {},
                                                                 .materials = {{.itemTID = HeldItem, .count = count}},
                                                                 .money = {.gold = 0, .cash = 0}});
    std::shared_ptr<StuffBase> made;
    EXPECT_TRUE(GProtocol::OnRecv_A_PLAYER_STUFF_MAKE(reader, made).isOK());
}

class ItemCountAnswer : public LoadFixture {
protected:
    Engine::LogCapture log_;
};

// A count the server sends past the int range keeps the item at the range's end: a wrapped sum
// turned a full stock negative, and the inventory then dropped the item.
TEST_F(ItemCountAnswer, GainsAndUsesPastTheIntRangeStayAtItsEnd) {
    struct Case {
        const char* what;
        int held;
        void (*answer)(std::int32_t);
        std::int32_t count;
        int expected;
    };
    const Case cases[] = {
        {"an ordinary gain", 5, Release, 3, 8},
        {"an ordinary use", 5, Make, 3, 2},
        {"a gain past the top", INT_MAX - 10, Release, 100, INT_MAX},
        {"the largest gain on the largest stock", INT_MAX, Release, INT_MAX, INT_MAX},
        {"a negative use past the top", INT_MAX - 10, Make, -100, INT_MAX},
        {"the most negative use", 1, Make, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareManagers();
        ItemManager::Inst().AddItemBase(std::make_shared<ItemBase>(HeldItem, c.held, 0));
        c.answer(c.count);
        const auto item = ItemManager::Inst().GetItemBase(HeldItem);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->itemCount, c.expected);
    }
}

}  // namespace

}  // namespace ItemCountAnswerTestLocal

}  // namespace NetTest
