#include "net/GProtocol.h"

#include "LoadFixture.h"
#include "club/items/ItemBase.h"
#include "club/stuff/StuffBase.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace NetTest {
namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::PacketWriter;
using Net::PROTOCOL_TYPE;

// A plain item of the sample tables, with no expiry.
constexpr int HeldItem = 101;

PacketRead Answer(PROTOCOL_TYPE type, const std::function<void(PacketWriter&)>& fields) {
    PacketWriter w(static_cast<std::uint16_t>(type));
    w.Serialize(static_cast<std::uint8_t>(0));
    fields(w);
    return PacketRead(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type), {w.Body().begin(), w.Body().end()});
}

// A release's gains and a make's materials as the server sends them: one item entry of `count`.
void Release(std::int32_t count) {
    PacketRead reader = Answer(PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE, [&](PacketWriter& w) {
        w.Serialize(std::int32_t{77});
        w.Serialize(static_cast<std::uint8_t>(1));
        w.Serialize(std::int32_t{HeldItem});
        w.Serialize(count);
        w.Serialize(std::int32_t{0});
        w.Serialize(std::int32_t{0});
    });
    std::vector<std::shared_ptr<ItemBase>> gains;
    EXPECT_TRUE(GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(reader, gains).isOK());
}

void Make(std::int32_t count) {
    PacketRead reader = Answer(PROTOCOL_TYPE::A_PLAYER_STUFF_MAKE, [&](PacketWriter& w) {
        w.Serialize(std::int32_t{78});
        w.Serialize(std::int32_t{3101});
        w.Serialize(static_cast<std::uint8_t>(0));
        w.Serialize(static_cast<std::uint8_t>(1));
        w.Serialize(std::int32_t{HeldItem});
        w.Serialize(count);
        w.Serialize(std::int32_t{0});
        w.Serialize(std::int32_t{0});
    });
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
}  // namespace NetTest
