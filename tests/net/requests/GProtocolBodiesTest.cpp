/*
 * Calls the request functions and inspects what each leaves in the send queue: number, server,
 * encryption and exact body bytes, along with the message lock and the waiting overlay. A table
 * pairs a call with its expected packet, and one loop runs it twice, once to be queued and once to
 * be refused while the answer is awaited. Queue, locks and overlay are shared global state, so
 * they are cleared before each case and again around each test. Further tests pin a few body sizes
 * and keep the login identifier out of the log.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/CardBodies.h"
#include "base/net/body/ItemBodies.h"
#include "base/net/body/RosterBodies.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/Packet.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/WireBody.h"
#include "tests/net/requests/WaitingOverlay.h"
#include "ui/overlay/WaitingUI.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace NetTest {

namespace GProtocolBodiesTestLocal {

namespace {

using Net::GProtocol;
using Net::PACKET_ENCRYPT_TYPE;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
using Net::SERVER_TYPE;

using Body = WireBody;

// Exactly 32 characters, which the length prefix and the byte offsets checked further down depend
// on.
const std::string Identifier32 = "0123456789abcdef0123456789ABCDEF";

// Returns the same values on each call, so the body a test sends and the body it expects can be
// built separately and still match.
Net::Body::R_ACCOUNT_LOGIN Login() {
    Net::Body::R_ACCOUNT_LOGIN login;
    login.userID = Identifier32;
    login.version = "1.0.0";
    login.deviceName = "dev";
    login.market = 3;
    login.language = 1;
    login.pushOption = 0;
    login.deviceTime = 46000.5;
    return login;
}

// Index, card and position all differ within a slot, so swapped fields change the bytes: the first
// slot is 0, 100, 1 and the last is 8, 108, 9.
std::vector<GProtocol::LineupSlot> NineSlots() {
    std::vector<GProtocol::LineupSlot> slots;
    for (int i = 0; i < 9; ++i) slots.push_back({static_cast<std::uint8_t>(i), 100 + i, static_cast<std::uint8_t>(i + 1)});
    return slots;
}

// One request with its expected packet. The number is a plain int because the two servers number
// their messages with different enums, and server tells which one applies. The send function is
// called twice per case, so it must give the same request each time.
struct Case {
    const char* what;
    std::function<Net::Result()> send;
    int number;
    SERVER_TYPE server;
    PACKET_ENCRYPT_TYPE encryption;
    bool overlay;
    std::vector<std::uint8_t> body;
};

class GProtocolBodies : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // Remembered before the root is changed, because the setting is global and TearDown has to
        // put it back for tests that follow.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
        // Made after the resource root points into the source tree. If this fails, the test body
        // is skipped but TearDown still runs, which is why Reset copes with a missing overlay.
        ASSERT_TRUE(MakeWaitingOverlay());
        Reset();
    }
    void TearDown() override {
        // Reset comes first, while the overlay still exists and can be closed. After that the
        // pointer is cleared and the assets are destroyed, so no later test finds a stale overlay.
        Reset();
        WaitingUI::main = nullptr;
        AssetLoader::Destroy();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::Debug::SetConsoleEnabled(true);
    }
    // Returns the shared state to idle. Messages to the two servers have separate sets of locks,
    // so both are released. Several cases share a number, such as the two user names, and the
    // second would be refused if the first one's lock stayed.
    static void Reset() {
        NetworkManager::Inst().ResetSendQ();
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        if (WaitingUI::main) WaitingUI::Break();
    }
    // Casts the number to the enum of the case's server, which selects the matching IsLock
    // overload. With the wrong enum the lookup would go to the other server's locks.
    static bool Locked(const Case& c) {
        return c.server == SERVER_TYPE::ASERVER ? Packet::IsLock(static_cast<PROTOCOL_TYPE_AX>(c.number))
                                                : Packet::IsLock(static_cast<PROTOCOL_TYPE>(c.number));
    }

    std::filesystem::path previousRoot_;
};

TEST_F(GProtocolBodies, EverySendWritesItsNumberLockOverlayEncryptionAndBody) {
    using P = PROTOCOL_TYPE;
    namespace B = Net::Body;
    const auto G = SERVER_TYPE::GSERVER;
    const auto A = SERVER_TYPE::ASERVER;
    const auto NONE = PACKET_ENCRYPT_TYPE::pET_NONE;
    const auto AES = PACKET_ENCRYPT_TYPE::pET_AES;
    auto n = [](P type) { return static_cast<int>(type); };
    // The two logins are encrypted and show no overlay, while the other requests go out plain with
    // the overlay up. The match login targets the other server and adds one more value, 77001, to
    // the same login data. The name "  Aces \t" must be sent as "Aces", and a blank name is still
    // sent, as empty text. Cases that expect the optimize or player lock bytes also fix the order
    // of the list entries.
    const Case cases[] = {
        {"login", [] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(Login()); }, n(P::R_ACCOUNT_LOGIN), G, AES, false,
         Net::MessageBytes(Login())},
        {"match login", [] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(Login(), 77001); },
         static_cast<int>(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN), A, AES, false,
         Net::MessageBytes(Net::BodyAx::R_ACCOUNT_LOGIN{Login(), 77001})},
        {"create", [] { return GProtocol::OnSend_R_ACCOUNT_CREATE(31); }, n(P::R_ACCOUNT_CREATE), G, NONE, true,
         Net::MessageBytes(Net::Body::R_ACCOUNT_CREATE{.teamGroupTID = 31})},
        {"user name trimmed", [] { return GProtocol::OnSend_R_USER_NAME("  Aces \t"); }, n(P::R_USER_NAME), G, NONE, true,
         Net::MessageBytes(Net::Body::R_USER_NAME{.name = "Aces"})},
        {"user name blank", [] { return GProtocol::OnSend_R_USER_NAME("   "); }, n(P::R_USER_NAME), G, NONE, true,
         Net::MessageBytes(Net::Body::R_USER_NAME{.name = ""})},
        {"cheat", [] { return GProtocol::OnSend_R_CHEAT("/gold 7"); }, n(P::R_CHEAT), G, NONE, true,
         Net::MessageBytes(Net::Body::R_CHEAT{.command = "/gold 7"})},
        {"lock one card", [] { return GProtocol::OnSend_R_PLAYER_LOCK(true, {201}); }, n(P::R_PLAYER_LOCK), G, NONE, true,
         Bytes(B::R_PLAYER_LOCK{.lock = 1, .cardIDs = {201}})},
        {"unlock two", [] { return GProtocol::OnSend_R_PLAYER_LOCK(false, {201, 202}); }, n(P::R_PLAYER_LOCK), G, NONE, true,
         Bytes(B::R_PLAYER_LOCK{.lock = 0, .cardIDs = {201, 202}})},
        {"tendency new", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(201, 11); }, n(P::R_PLAYER_TENDENCY_NEW), G, NONE,
         true, Bytes(B::R_PLAYER_TENDENCY_NEW{.cardID = 201, .nodeNo = 11})},
        {"tendency level", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(201, 12); },
         n(P::R_PLAYER_TENDENCY_LEVELUP), G, NONE, true, Bytes(B::R_PLAYER_TENDENCY_LEVELUP{.cardID = 201, .nodeNo = 12})},
        {"tendency line", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(201, 13); },
         n(P::R_PLAYER_TENDENCY_LINE_NEW), G, NONE, true,
         Bytes(B::R_PLAYER_TENDENCY_LINE_NEW{.cardID = 201, .targetNodeNo = 13})},
        {"tendency clear", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(201, 0); }, n(P::R_PLAYER_TENDENCY_CLEAR), G,
         NONE, true, Bytes(B::R_PLAYER_TENDENCY_CLEAR{.cardID = 201, .itemTID = 0})},
        {"enchant", [] { return GProtocol::OnSend_R_PLAYER_ENCHANT_UP(201); }, n(P::R_PLAYER_ENCHANT_UP), G, NONE, true,
         Bytes(B::R_PLAYER_ENCHANT_UP{.cardID = 201})},
        {"equip", [] { return GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(201, 9); }, n(P::R_PLAYER_STUFF_EQUIP), G, NONE, true,
         Bytes(B::R_PLAYER_STUFF_EQUIP{.cardID = 201, .stuffUID = 9})},
        {"unequip", [] { return GProtocol::OnSend_R_PLAYER_STUFF_UNEQUIP(201, 9); }, n(P::R_PLAYER_STUFF_UNEQUIP), G, NONE, true,
         Bytes(B::R_PLAYER_STUFF_UNEQUIP{.cardID = 201, .stuffUID = 9})},
        {"make", [] { return GProtocol::OnSend_R_PLAYER_STUFF_MAKE(501); }, n(P::R_PLAYER_STUFF_MAKE), G, NONE, true,
         Bytes(B::R_PLAYER_STUFF_MAKE{.makeTID = 501})},
        {"release", [] { return GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(9); }, n(P::R_PLAYER_STUFF_RELEASE), G, NONE, true,
         Bytes(B::R_PLAYER_STUFF_RELEASE{.stuffUID = 9})},
        {"experience use", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(201, 202, 3); }, n(P::R_ITEM_PLAYER_EXP_USE), G,
         NONE, true, Bytes(B::R_ITEM_PLAYER_EXP_USE{.cardID = 201, .itemTID = 202, .count = 3})},
        {"joker exchange", [] { return GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(201, 50001, 2); },
         n(P::R_ITEM_JOKER_EXCHANGE_CARD), G, NONE, true,
         Bytes(B::R_ITEM_JOKER_EXCHANGE_CARD{.cardID = 201, .itemTID = 50001, .itemCount = 2})},
        {"roster change", [] { return GProtocol::OnSend_R_ROSTER_CHANGE(2); }, n(P::R_ROSTER_CHANGE), G, NONE, true,
         Bytes(B::R_ROSTER_CHANGE{.rosterNo = 2})},
        {"roster copy", [] { return GProtocol::OnSend_R_ROSTER_COPY(1, 3); }, n(P::R_ROSTER_COPY), G, NONE, true,
         Bytes(B::R_ROSTER_COPY{.sourceNo = 1, .destNo = 3})},
        {"lineup change", [] { return GProtocol::OnSend_R_LINEUP_CHANGE_PLAYER(201, 1, 4, 6); }, n(P::R_LINEUP_CHANGE_PLAYER), G,
         NONE, true, Bytes(B::R_LINEUP_CHANGE_PLAYER{.cardID = 201, .rosterNo = 1, .index = 4, .position = 6})},
        {"swap index", [] { return GProtocol::OnSend_R_LINEUP_SWAP_LINEINDEX(1, 2, 5); }, n(P::R_LINEUP_SWAP_LINEINDEX), G, NONE,
         true, Bytes(B::R_LINEUP_SWAP_LINEINDEX{.rosterNo = 1, .firstIndex = 2, .secondIndex = 5})},
        {"swap player", [] { return GProtocol::OnSend_R_LINEUP_SWAP_PLAYER(1, 10, 11); }, n(P::R_LINEUP_SWAP_PLAYER), G, NONE,
         true, Bytes(B::R_LINEUP_SWAP_PLAYER{.rosterNo = 1, .firstCardID = 10, .secondCardID = 11})},
        {"swap position", [] { return GProtocol::OnSend_R_LINEUP_SWAP_POSITION(1, 10, 11); }, n(P::R_LINEUP_SWAP_POSITION), G,
         NONE, true, Bytes(B::R_LINEUP_SWAP_POSITION{.rosterNo = 1, .firstCardID = 10, .secondCardID = 11})},
        {"optimize nine", [] { return GProtocol::OnSend_R_LINEUP_OPTIMIZE(2, NineSlots()); }, n(P::R_LINEUP_OPTIMIZE), G, NONE,
         true, Bytes(B::R_LINEUP_OPTIMIZE{.rosterNo = 2, .slots = NineSlots()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        EXPECT_TRUE(c.send().isOK());
        // An ASSERT and not an EXPECT, since the next line takes the front of the queue, which is
        // undefined when the queue is empty.
        ASSERT_EQ(NetworkManager::Inst().SendQCount(), 1);
        const NetworkSend& sent = NetworkManager::Inst().SendQ().front();
        EXPECT_EQ(sent.packetType, c.number);
        EXPECT_EQ(sent.serverType, c.server);
        EXPECT_EQ(sent.eENC, c.encryption);
        // Compares the queued bytes as a whole, so a field of the wrong width, order or value
        // fails even where the total length agrees.
        EXPECT_EQ(sent._buff, c.body);
        EXPECT_TRUE(Locked(c));
        // The count must be exactly 1 for requests that block the screen; a second one would need
        // an additional close before the overlay went away.
        EXPECT_EQ(WaitingUI::main->count(), c.overlay ? 1 : 0);
        // A second send while the answer is awaited is refused and queues nothing.
        EXPECT_EQ(c.send().client(), Net::Result::ClientLocked);
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
    }
}

TEST_F(GProtocolBodies, TheFiguresTheCallersRelyOn) {
    GProtocol::OnSend_R_ACCOUNT_LOGIN(Login());
    // Refers to the buffer inside the queue, so it must not be read after the Reset below.
    const auto& login = NetworkManager::Inst().SendQ().front()._buff;
    // Two bytes of length and 32 of text make 34, the least the following lines need in order to
    // index and copy within bounds.
    ASSERT_GE(login.size(), 34u);
    // The length is stored low byte first: 32 in the first byte and 0 in the second give 32 + (0
    // << 8) = 32.
    EXPECT_EQ(login[0] + (login[1] << 8), 32);  // characters, not UTF-16 bytes
    EXPECT_EQ(std::string(login.begin() + 2, login.begin() + 34), Identifier32);
    // Clears the lock and the queue, so front() below is the next request and not the login.
    Reset();
    GProtocol::OnSend_R_PLAYER_LOCK(true, {201});
    EXPECT_EQ(NetworkManager::Inst().SendQ().front()._buff.size(), 6u);
    Reset();
    GProtocol::OnSend_R_LINEUP_OPTIMIZE(1, NineSlots());
    // Nine slots of 6 bytes, a card id of four between two single bytes, make 54, which leaves 2
    // bytes for the rest of the body.
    EXPECT_EQ(NetworkManager::Inst().SendQ().front()._buff.size(), 56u);
}

TEST_F(GProtocolBodies, TheLoginRequestNeverLogsTheIdentifier) {
    // Capturing starts before both sends, so the lines of the accepted request and those of the
    // refused one are searched together.
    Engine::LogCapture log;
    GProtocol::OnSend_R_ACCOUNT_LOGIN(Login());
    GProtocol::OnSend_R_ACCOUNT_LOGIN(Login());  // refused while locked
    EXPECT_FALSE(log.Contains(Identifier32));
}

}  // namespace

}  // namespace GProtocolBodiesTestLocal

}  // namespace NetTest
