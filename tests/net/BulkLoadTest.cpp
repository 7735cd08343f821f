/*
 * Writes the four bulk load answers by hand as bytes, runs them through the GProtocol readers and
 * checks the club the managers then hold. The bodies refer to one another, as a worn piece does to
 * its card, so the result must not depend on which answer comes first. BulkLoad keeps the bodies,
 * and Take checks that a reader used its whole body and released the packet lock. Some ids are
 * unknown on purpose, to show that an entry is skipped without shifting the fields after it. The
 * expected values follow these bytes, so the two must change together.
 */
#include "net/GProtocol.h"

#include "BodyMessage.h"
#include "LoadFixture.h"
#include "base/play/PlayerPosition.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/items/ItemBase.h"
#include "club/roster/Roster.h"
#include "club/stuff/StuffBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/uniform/TeamUniformBase.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace NetTest {
namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::PacketWriter;
using Net::PROTOCOL_TYPE;
using Net::SERVER_TYPE;

using Bytes = std::vector<std::uint8_t>;

PacketRead Reader(PROTOCOL_TYPE type, const Bytes& body) {
    return PacketRead(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type), body);
}

// Copies the body out, so the bytes stay valid after the writer is gone.
Bytes Of(const PacketWriter& writer) { return {writer.Body().begin(), writer.Body().end()}; }

void I32(PacketWriter& w, std::int32_t v) { w.Serialize(v); }
// The argument's type decides how many bytes Serialize writes. Without the cast an int would take
// four bytes instead of one and push all later fields out of place.
void U8(PacketWriter& w, int v) { w.Serialize(static_cast<std::uint8_t>(v)); }

// Club 1 of the sample tables (team 202301, uniform 11), badge 2; uniforms 12 for ever, 13 for
// an hour and one without a table row.
Bytes GameData() {
    PacketWriter w(static_cast<std::uint16_t>(PROTOCOL_TYPE::E_LOAD_GAMEDATA));
    I32(w, 7);
    w.Serialize(std::string_view("Aces"));
    I32(w, 321);
    I32(w, 450);
    I32(w, 2);
    I32(w, 1);
    U8(w, 1);
    I32(w, 1);
    I32(w, 1200);
    I32(w, 50);
    w.Serialize(46000.25);
    U8(w, 3);
    // An entry takes nine bytes, 4 + 1 + 4, and the list ends the body. The uniform test relies on
    // both when it cuts this list off. The middle byte is 2 for a uniform held for ever and 1 for
    // one with a time limit.
    for (auto [id, unlimit, seconds] : std::array<std::array<int, 3>, 3>{{{12, 2, 0}, {13, 1, 3600}, {99999, 2, 0}}}) {
        I32(w, id);
        U8(w, unlimit);
        I32(w, seconds);
    }
    return Of(w);
}

// Items 1 x5 and 3 x2 held; 2 x0 and an unknown id dropped. Piece 1 worn by card 10001, piece 2 by nobody.
Bytes ItemData() {
    PacketWriter w(static_cast<std::uint16_t>(PROTOCOL_TYPE::E_LOAD_ITEMDATA));
    U8(w, 4);
    for (auto [id, count] : std::array<std::array<int, 2>, 4>{{{1, 5}, {2, 0}, {99999, 3}, {3, 2}}}) {
        I32(w, id);
        I32(w, count);
    }
    U8(w, 2);
    I32(w, 1);
    I32(w, 3101);
    // The wearer arrives in another answer. If the items come first, card 10001 is not there yet,
    // and the link has to be made when the cards are loaded.
    I32(w, 10001);
    // This byte is a count: piece 1 has one pair of bytes after it, while piece 2 writes 0 and
    // ends there.
    U8(w, 1);
    U8(w, 0);  // B_Contact
    U8(w, 3);
    I32(w, 2);
    I32(w, 3102);
    I32(w, 0);
    U8(w, 0);
    return Of(w);
}

Bytes BuffData() {
    PacketWriter w(static_cast<std::uint16_t>(PROTOCOL_TYPE::E_LOAD_BUFFDATA));
    U8(w, 1);
    I32(w, 1);
    U8(w, 1);
    I32(w, 101);
    U8(w, 1);
    I32(w, 0);
    U8(w, 1);
    // CardData puts this same id at index 2 of the buffs of both rosters, so the two answers share
    // it whichever is read first.
    I32(w, 111101);
    U8(w, 1);
    I32(w, 0);
    return Of(w);
}

// Writes five level bytes whatever number of skills the card has in the tables, so a reader must
// take all five to reach the next card.
void Card(PacketWriter& w, int id, std::array<int, 5> skills) {
    I32(w, id);
    I32(w, 2);      // copies
    I32(w, 1);      // enchant
    I32(w, 0);      // experience
    I32(w, 12345);  // not used
    U8(w, 1);
    w.Serialize(46001.5);
    // Card 10002 is the one locked card, which lets the check tell the lock flag from a constant.
    U8(w, id == 10002 ? 1 : 0);
    for (int level : skills) U8(w, level);
}

// The card field has three meanings: -1 is a closed slot, 0 an open slot with nobody in it, and a
// larger number the id of a card, which the club may not hold.
struct Slot {
    int roster;
    PlayerPosition position;
    int index;
    int card;
};

// Cards 10001, 10002 and 10003 with an unknown card between them; rosters 1 and 2; lineup entries
// alternating between the rosters, with a closed slot, an open empty one, a roster not held and
// a card not held.
const std::vector<Slot> Lineups = {
    {1, PlayerPosition::C, 0, 10001}, {2, PlayerPosition::C, 0, 10001}, {1, PlayerPosition::FB, 1, 10002},
    {2, PlayerPosition::FB, 1, -1},   {1, PlayerPosition::SB, 2, 0},    {3, PlayerPosition::SB, 2, 10003},
    {2, PlayerPosition::SB, 2, 99999}, {2, PlayerPosition::TB, 3, 10003},
};

Bytes CardData() {
    PacketWriter w(static_cast<std::uint16_t>(PROTOCOL_TYPE::E_LOAD_CARDDATA));
    U8(w, 4);
    Card(w, 10001, {3, 0, 0, 0, 1});
    Card(w, 99999, {1, 1, 1, 1, 1});
    Card(w, 10002, {0, 0, 0, 0, 0});
    Card(w, 10003, {0, 0, 0, 0, 0});
    U8(w, 2);
    // The unknown card comes first here, so the entry for 10001 is read correctly only if the
    // skipped one was read to its end.
    I32(w, 99999);
    I32(w, 1);
    U8(w, 1);
    I32(w, 10001);
    I32(w, 1);
    U8(w, 1);
    U8(w, 2);
    for (int roster : {1, 2}) {
        U8(w, roster);
        I32(w, 0);
        // Four buff slots follow without a count. The values work as in the lineups: index 0 and
        // index 3 are closed, index 1 is open and empty, and index 2 holds buff 111101.
        for (int buff : {-1, 0, 111101, -1}) I32(w, buff);
    }
    U8(w, static_cast<int>(Lineups.size()));
    for (const Slot& slot : Lineups) {
        U8(w, slot.roster);
        U8(w, static_cast<int>(slot.position));
        U8(w, slot.index);
        I32(w, slot.card);
    }
    return Of(w);
}

using Load = std::function<Net::Result()>;

class BulkLoad : public LoadFixture {
protected:
    // The positions in the array, game, item, buff, card, are the numbers that the order test
    // permutes. The calls read the stored bodies without changing them, so they can be run again
    // after PrepareManagers.
    std::array<Load, 4> Loads() {
        return {[this] { return Take(PROTOCOL_TYPE::E_LOAD_GAMEDATA, game_, GProtocol::OnRecv_E_LOAD_GAMEDATA); },
                [this] { return Take(PROTOCOL_TYPE::E_LOAD_ITEMDATA, item_, GProtocol::OnRecv_E_LOAD_ITEMDATA); },
                [this] { return Take(PROTOCOL_TYPE::E_LOAD_BUFFDATA, buff_, GProtocol::OnRecv_E_LOAD_BUFFDATA); },
                [this] { return Take(PROTOCOL_TYPE::E_LOAD_CARDDATA, card_, GProtocol::OnRecv_E_LOAD_CARDDATA); }};
    }
    Net::Result Take(PROTOCOL_TYPE type, const Bytes& body, Net::Result (*codec)(PacketRead&)) {
        // The lock is taken here as a sent request would take it, so the check after the reader
        // shows that the reader itself released it.
        Packet::Lock(type);
        PacketRead reader = Reader(type, body);
        const Net::Result result = codec(reader);
        // A reader that stops early or misjudges a skipped entry leaves bytes behind, and this
        // catches it even when the loaded values look right.
        EXPECT_EQ(reader.Remaining(), 0u) << static_cast<int>(type);
        EXPECT_FALSE(Packet::IsLock(type));
        return result;
    }

    Bytes game_ = GameData();
    Bytes item_ = ItemData();
    Bytes buff_ = BuffData();
    Bytes card_ = CardData();
};

// What the four loads leave, whatever their order.
void ExpectLoggedInClub() {
    EXPECT_TRUE(Net::GServer::isLogin());
    EXPECT_EQ(UserInfo::accountID(), 7);
    EXPECT_EQ(UserInfo::accountName(), "Aces");
    EXPECT_EQ(UserInfo::account()->accountRating, 321);
    EXPECT_EQ(UserInfo::accountExp(), 450);
    EXPECT_EQ(UserInfo::gameMoney(), 1200);
    EXPECT_EQ(UserInfo::cash(), 50);
    EXPECT_EQ(UserInfo::selectRosterNo(), 1);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 1);

    // Four cards were written, but 99999 has no table row and is dropped. A failed ASSERT leaves
    // just this helper, not the test that called it.
    ASSERT_EQ(CardManager::Inst().cardCount(), 3);
    const auto c1 = CardManager::Inst().FindCard(10001);
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->playerCount, 2);
    EXPECT_FALSE(c1->isLock);
    EXPECT_TRUE(CardManager::Inst().FindCard(10002)->isLock);
    ASSERT_TRUE(c1->tendencyBase());
    ASSERT_TRUE(c1->tendencyBase()->GetNodeBase(1));

    // Piece 1 worn by its owner on both sides; piece 2 held by nobody.
    const auto piece1 = StuffManager::Inst().FindStuff(1);
    const auto piece2 = StuffManager::Inst().FindStuff(2);
    ASSERT_TRUE(piece1 && piece2);
    EXPECT_EQ(piece1->playerID, 10001);
    EXPECT_EQ(piece2->playerID, 0);
    const auto& slots = c1->stuffment()->lstStuffSlots;
    // The count must be exactly 1: 0 would mean that the piece never reached its wearer, and 2
    // that it was put on once by each of two loads.
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.uID() == 1; }), 1);
    // Pieces whose wearer is not loaded yet wait in this list, so it must be empty once both items
    // and cards are in.
    EXPECT_TRUE(StuffManager::Inst().pendingWearers.empty());

    ASSERT_EQ(UserTeamManager::Inst().rosterCount(), 2);
    for (int rosterNo : {1, 2}) {
        SCOPED_TRACE(rosterNo);
        const auto roster = UserTeamManager::Inst().FindRoster(rosterNo);
        ASSERT_TRUE(roster);
        EXPECT_EQ(roster->badgeID(), 2);
    }
    // Items 1 and 3 are left of the four entries written.
    EXPECT_EQ(ItemManager::Inst().itemList.size(), 2u);
}

TEST_F(BulkLoad, EveryOrderOfTheFourLoadsGivesTheSameClubAndLogsInOnTheFourth) {
    // next_permutation stops after the highest order, so the array must start sorted for the loop
    // to pass through all 4! = 24 orders.
    std::array<int, 4> order{0, 1, 2, 3};
    int orders = 0;
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        // Clears what the last order left. Otherwise the login would still stand, and a load that
        // did nothing could pass on old data.
        PrepareManagers();
        const auto loads = Loads();
        for (int i = 0; i < 4; ++i) {
            // Checked before each load, so the login must still be missing after three answers,
            // whichever they are.
            EXPECT_FALSE(Net::GServer::isLogin()) << i;
            EXPECT_TRUE(loads[static_cast<size_t>(order[static_cast<size_t>(i)])]().isOK());
        }
        ExpectLoggedInClub();
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 24);
}

TEST_F(BulkLoad, TheCardLoadSkipsWhatIsNotHeldWithTheLaterFieldsAligned) {
    Engine::LogCapture log;
    for (const Load& load : Loads()) load();
    const auto c1 = CardManager::Inst().FindCard(10001);
    ASSERT_TRUE(c1 && c1->playerSkill() && c1->playerSkill()->lstPlayerSkill);
    const auto& skills = *c1->playerSkill()->lstPlayerSkill;
    // The sample card has two skills: the level byte of slot 4 lies past its list and is dropped.
    std::vector<int> levels;
    for (const auto& skill : skills) levels.push_back(skill.skillLevel);
    EXPECT_EQ(levels, (std::vector<int>{3, 0}));

    const auto r1 = UserTeamManager::Inst().FindRoster(1);
    const auto r2 = UserTeamManager::Inst().FindRoster(2);
    ASSERT_TRUE(r1 && r2);
    struct Expect {
        const Roster* roster;
        int index;
        int card;
        bool open;
    };
    // The -1 written for roster 2 at index 1 gives a closed slot, while the 0 written for roster 1
    // at index 2 gives an open one. Both have no player, so isOpen is what tells them apart.
    const Expect slots[] = {{r1.get(), 0, 10001, true}, {r2.get(), 0, 10001, true}, {r1.get(), 1, 10002, true},
                            {r2.get(), 1, 0, false},    {r1.get(), 2, 0, true},     {r2.get(), 3, 10003, true}};
    for (const Expect& e : slots) {
        SCOPED_TRACE(::testing::Message() << e.roster->rosterNo << "/" << e.index);
        const Roster::PlayerLineupInfo* slot = e.roster->GetLineupInfoByIndex(e.index);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->playerBase ? slot->playerBase->playerTID() : 0, e.card);
        EXPECT_EQ(slot->isOpen, e.open);
    }
    // The roster not held and the card not held leave their slots alone.
    EXPECT_FALSE(r2->GetLineupInfoByIndex(2)->playerBase);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[LOAD] roster(3) find is failed!"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[LOAD] card(99999) find is failed!"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[CARD] build is failed! (99999)"));
    // This buff is written after the unknown card and the unknown tendency entry, so a right value
    // here also shows that both were skipped by their full length.
    EXPECT_EQ(r1->teamBuffs.GetTeamBuffByIndex(2)->teamBuffTID, 111101);
    EXPECT_FALSE(r1->teamBuffs.GetTeamBuffByIndex(0)->isOpen);
    EXPECT_TRUE(r1->teamBuffs.GetTeamBuffByIndex(1)->isOpen);
}

TEST_F(BulkLoad, UniformsLimitedUnlimitedAndTheDefault) {
    PacketRead reader = Reader(PROTOCOL_TYPE::E_LOAD_GAMEDATA, game_);
    GProtocol::OnRecv_E_LOAD_GAMEDATA(reader);
    const auto& held = TeamUniformManager::Inst().lstData;
    std::vector<std::pair<int, bool>> seen;
    for (const auto& uniform : held) seen.emplace_back(uniform->uniformID(), uniform->isUnlimited);
    // The order counts too: the two known uniforms come as they were sent, 99999 is gone, and the
    // club's own uniform 11, which the answer did not list, is added at the end.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{12, true}, {13, false}, {11, true}}));

    // No uniform at all still gives the club's own, held for ever.
    PrepareManagers();
    {
        Bytes bytes = game_;
        // Cuts the count byte and three entries of nine bytes, 28 in all, from the end; the 0
        // pushed next is the new count. Another uniform in GameData would need a change here.
        bytes.resize(bytes.size() - (1 + 3 * 9));
        bytes.push_back(0);
        PacketRead empty(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::E_LOAD_GAMEDATA), bytes);
        GProtocol::OnRecv_E_LOAD_GAMEDATA(empty);
        EXPECT_EQ(empty.Remaining(), 0u);
    }
    // held is a reference to the manager's list, so it shows the state after the second load
    // without being fetched again.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front()->uniformID(), 11);
    EXPECT_TRUE(held.front()->isUnlimited);
}

}  // namespace
}  // namespace NetTest

namespace NetTest {
namespace {

// After the loads, roster 1 holds 10001 at 0 and 10002 at 1; the answer moves 10001 to 1 and
// 10002 to 0, applied in the order given.
TEST_F(BulkLoad, ASwapAnswerClearsTheOldSlotOfEachCard) {
    for (const Load& load : Loads()) load();
    // AnswerOf puts the result byte 0 in front of the fields, which marks the answer as a success.
    PacketRead reader = AnswerOf(Net::Body::A_LINEUP_SWAP_PLAYER{
        .rosterNo = 1,
        .first = {.cardID = 10001, .index = 1, .position = static_cast<std::uint8_t>(PlayerPosition::SS)},
        .second = {.cardID = 10002, .index = 0, .position = static_cast<std::uint8_t>(PlayerPosition::LF)}});
    ASSERT_TRUE(GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER(reader).isOK());
    const auto roster = UserTeamManager::Inst().FindRoster(1);
    std::vector<std::pair<int, PlayerPosition>> slots;
    for (int index : {0, 1}) {
        const auto* slot = roster->GetLineupInfoByIndex(index);
        slots.emplace_back(slot->playerBase ? slot->playerBase->playerTID() : 0, slot->position);
    }
    // The first move empties index 0 and puts 10001 at index 1, over 10002. The second puts 10002
    // at index 0 and must leave index 1 alone, although 10002 stood there before. The positions
    // come from the answer as well: 10001 goes from C to SS.
    EXPECT_EQ(slots, (std::vector<std::pair<int, PlayerPosition>>{{10002, PlayerPosition::LF}, {10001, PlayerPosition::SS}}));

    // A failed answer reads its one byte and leaves the roster alone.
    PacketRead failed(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_LINEUP_SWAP_PLAYER), {7});
    EXPECT_EQ(GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER(failed).server(), 7);
    EXPECT_EQ(failed.Remaining(), 0u);
    // Still 10002, as the swap before left it.
    EXPECT_EQ(roster->GetLineupInfoByIndex(0)->playerBase->playerTID(), 10002);
}

}  // namespace
}  // namespace NetTest
