/*
 * Checks that the four bulk loads sent at login (game data, items, buffs and cards) build the same
 * club in whatever order they arrive, and that the login completes with the fourth. Sample bodies
 * refer to each other and mix in unknown ids, so links between loads and skipped entries are both
 * exercised. Each body passes through a common helper that locks its message, runs the codec and
 * checks that every byte was read and the lock released. The codecs write into shared managers,
 * which must be prepared afresh before a club is loaded again. A lineup swap is then applied on
 * top of a loaded club.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/LoadBodies.h"
#include "base/play/PlayerPosition.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/items/ItemBase.h"
#include "club/roster/Roster.h"
#include "club/stuff/StuffBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/uniform/TeamUniformBase.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/LoadFixture.h"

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

using BodyBytes = std::vector<std::uint8_t>;
using namespace Net::Body;

PacketRead Reader(PROTOCOL_TYPE type, const BodyBytes& body) {
    return PacketRead(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type), body);
}

BodyBytes Of(const PacketWriter& writer) { return {writer.Body().begin(), writer.Body().end()}; }

void I32(PacketWriter& w, std::int32_t v) { w.Serialize(v); }
void U8(PacketWriter& w, int v) { w.Serialize(static_cast<std::uint8_t>(v)); }

// Club 1 of the sample tables (team 202301, uniform 11), badge 2; uniforms 12 for ever, 13 for
// an hour and one without a table row.
E_LOAD_GAMEDATA GameData() {
    // Uniform 11, the club's own, is not in this list. The load has to add it itself, which the
    // uniform test relies on.
    return {.accountID = 7,
            .accountName = "Aces",
            .accountRating = 321,
            .accountExp = 450,
            .badgeID = 2,
            .teamGroupTID = 1,
            .selectRosterNo = 1,
            .nameChangeCount = 1,
            .money = {.gold = 1200, .cash = 50},
            .createDate = 46000.25,
            .uniforms = {{12, 2, 0}, {13, 1, 3600}, {99999, 2, 0}}};
}

// Items 1 x5 and 3 x2 held; 2 x0 and an unknown id dropped. Piece 1 worn by card 10001, piece 2 by nobody.
E_LOAD_ITEMDATA ItemData() {
    // Piece 1 names its wearer by card id, and that card comes from the card load. When the items
    // arrive first the wearer does not exist yet, so the link has to wait for the cards.
    return {.items = {{1, 5}, {2, 0}, {99999, 3}, {3, 2}},
            .stuff = {{.uID = 1, .stuffTID = 3101, .ownerCardID = 10001, .stats = {{0, 3}}},
                      {.uID = 2, .stuffTID = 3102, .ownerCardID = 0, .stats = {}}}};
}

// Buff 111101 is also the one that both sample rosters carry in their third buff slot.
E_LOAD_BUFFDATA BuffData() { return {.decks = {1}, .upgrades = {{101, 1, 0}}, .buffs = {{111101, 1, 0}}}; }

// Makes cards that differ in id and skill levels, with 10002 alone being locked, so a lock read
// from the wrong card is noticed.
LoadCard Card(int id, std::array<std::uint8_t, 5> skills) {
    LoadCard card;
    card.cardID = id;
    card.count = 2;
    card.enchant = 1;
    card.unused = 12345;
    card.isNew = 1;
    card.acquired = 46001.5;
    card.locked = id == 10002 ? 1 : 0;
    card.skills = skills;
    return card;
}

// For the card value, -1 stands for a closed slot and 0 for an open slot with nobody in it; other
// values are card ids.
LoadLineup Slot(int roster, PlayerPosition position, int index, int card) {
    return {static_cast<std::uint8_t>(roster), static_cast<std::uint8_t>(position), static_cast<std::uint8_t>(index), card};
}

// Cards 10001, 10002 and 10003 with an unknown card between them; rosters 1 and 2; lineup entries
// alternating between the rosters, with a closed slot, an open empty one, a roster not held and
// a card not held.
E_LOAD_CARDDATA CardData() {
    E_LOAD_CARDDATA load;
    // The unknown card sits between known ones and has its own skill bytes. If skipping it failed
    // to consume them, 10002 and 10003 would be read from the wrong place.
    load.cards = {Card(10001, {3, 0, 0, 0, 1}), Card(99999, {1, 1, 1, 1, 1}), Card(10002, {}), Card(10003, {})};
    // The entry for the card that is not held comes first, so giving up at the first miss would
    // lose the tendency node of 10001.
    load.tendencies = {{99999, 1, 1}, {10001, 1, 1}};
    // The buff values follow the same scheme as the lineup: -1 closed, 0 open and empty, otherwise
    // a buff id.
    for (std::uint8_t roster : {1, 2}) load.rosters.push_back({.rosterNo = roster, .uniformTID = 0, .buffs = {-1, 0, 111101, -1}});
    // The last entry is a valid one placed after a roster and a card that are not held, so it
    // lands in roster 2 only if both were skipped without losing alignment.
    load.lineups = {Slot(1, PlayerPosition::C, 0, 10001),  Slot(2, PlayerPosition::C, 0, 10001),
                    Slot(1, PlayerPosition::FB, 1, 10002), Slot(2, PlayerPosition::FB, 1, -1),
                    Slot(1, PlayerPosition::SB, 2, 0),     Slot(3, PlayerPosition::SB, 2, 10003),
                    Slot(2, PlayerPosition::SB, 2, 99999), Slot(2, PlayerPosition::TB, 3, 10003)};
    return load;
}

using Load = std::function<Net::Result()>;

class BulkLoad : public LoadFixture {
protected:
    // The position in this array is the number used in the permutations: 0 game data, 1 items, 2
    // buffs, 3 cards. The lambdas refer to the fixture's members, so they must not outlive the
    // test.
    std::array<Load, 4> Loads() {
        return {[this] { return Take(game_, GProtocol::OnRecv_E_LOAD_GAMEDATA); },
                [this] { return Take(item_, GProtocol::OnRecv_E_LOAD_ITEMDATA); },
                [this] { return Take(buff_, GProtocol::OnRecv_E_LOAD_BUFFDATA); },
                [this] { return Take(card_, GProtocol::OnRecv_E_LOAD_CARDDATA); }};
    }
    template <class B>
    Net::Result Take(const B& load, Net::Result (*codec)(PacketRead&)) {
        // Locking first makes the check after the codec meaningful: the lock has to be released by
        // the load, not merely absent from the start.
        Packet::Lock(B::Number);
        PacketRead reader = Reader(B::Number, Net::MessageBytes(load));
        const Net::Result result = codec(reader);
        // Leftover bytes mean that the codec and the body disagree on the layout, even where the
        // result is fine. The message number identifies the load in the failure text.
        EXPECT_EQ(reader.Remaining(), 0u) << static_cast<int>(B::Number);
        EXPECT_FALSE(Packet::IsLock(B::Number));
        return result;
    }

    E_LOAD_GAMEDATA game_ = GameData();
    E_LOAD_ITEMDATA item_ = ItemData();
    E_LOAD_BUFFDATA buff_ = BuffData();
    E_LOAD_CARDDATA card_ = CardData();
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

    // Four cards are sent and three are kept, as 99999 cannot be built. A failed ASSERT here
    // returns from this helper, not from the test that called it.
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
    // Exactly one slot may hold the piece: zero means the link was lost when the items came first,
    // two that it was made twice.
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.uID() == 1; }), 1);
    // Once items and cards are both in, no piece may still be waiting for its wearer.
    EXPECT_TRUE(StuffManager::Inst().pendingWearers.empty());

    ASSERT_EQ(UserTeamManager::Inst().rosterCount(), 2);
    for (int rosterNo : {1, 2}) {
        SCOPED_TRACE(rosterNo);
        const auto roster = UserTeamManager::Inst().FindRoster(rosterNo);
        ASSERT_TRUE(roster);
        // The badge comes with the game data but is read from the rosters, which come with the
        // cards, so it has to reach them whichever load is first.
        EXPECT_EQ(roster->badgeID(), 2);
    }
    EXPECT_EQ(ItemManager::Inst().itemList.size(), 2u);
}

TEST_F(BulkLoad, EveryOrderOfTheFourLoadsGivesTheSameClubAndLogsInOnTheFourth) {
    // Must start in ascending order: next_permutation returns false after the last arrangement,
    // and a later start would skip the earlier ones. Four loads give 4! = 24 orders, counted
    // below.
    std::array<int, 4> order{0, 1, 2, 3};
    int orders = 0;
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        // Clears what the previous order left behind. Without it the login flag would already be
        // set and the club would hold data before the first load.
        PrepareManagers();
        const auto loads = Loads();
        for (int i = 0; i < 4; ++i) {
            // Tested before each load, so a login after one, two or three loads fails at the step
            // that follows it.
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
    // The levels sent are 3, 0, 0, 0, 1. Two skills take the first two, giving 3 and 0, and the
    // remaining bytes must still be read.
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
    // Roster 2 at index 1 was sent -1 and is closed, while roster 1 at index 2 was sent 0 and is
    // open but empty. Index 3 of roster 2 holds 10003, read after both skipped entries.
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
    // The buffs sent were -1, 0, 111101 and -1, so index 2 carries the id, index 0 is closed and
    // index 1 is open.
    EXPECT_EQ(r1->teamBuffs.GetTeamBuffByIndex(2)->teamBuffTID, 111101);
    EXPECT_FALSE(r1->teamBuffs.GetTeamBuffByIndex(0)->isOpen);
    EXPECT_TRUE(r1->teamBuffs.GetTeamBuffByIndex(1)->isOpen);
}

TEST_F(BulkLoad, UniformsLimitedUnlimitedAndTheDefault) {
    Take(game_, GProtocol::OnRecv_E_LOAD_GAMEDATA);
    // A reference to the manager's list, not a copy, so the checks after the second load see the
    // new contents.
    const auto& held = TeamUniformManager::Inst().lstData;
    std::vector<std::pair<int, bool>> seen;
    for (const auto& uniform : held) seen.emplace_back(uniform->uniformID(), uniform->isUnlimited);
    // Uniforms keep the order in which they were sent, 99999 is dropped for want of a table row,
    // and the club's own 11 is added at the end.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{12, true}, {13, false}, {11, true}}));

    // No uniform at all still gives the club's own, held for ever.
    PrepareManagers();
    E_LOAD_GAMEDATA none = game_;
    none.uniforms.clear();
    Take(none, GProtocol::OnRecv_E_LOAD_GAMEDATA);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front()->uniformID(), 11);
    EXPECT_TRUE(held.front()->isUnlimited);
}

// The account's number and name are the login's trace, not a fault.
TEST_F(BulkLoad, TheGameDataLoadTracesTheAccountWithoutAnError) {
    E_LOAD_GAMEDATA known = game_;
    known.uniforms.pop_back();  // the uniform without a table row, whose miss is an error of its own
    Engine::LogCapture log;
    Take(known, GProtocol::OnRecv_E_LOAD_GAMEDATA);
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Key : 7 Name : Aces"));
    // Comparing the whole list with an empty one prints the offending messages on failure, which a
    // bare count would not.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace NetTest

namespace NetTest {
namespace {

// After the loads, roster 1 holds 10001 at 0 and 10002 at 1; the answer moves 10001 to 1 and
// 10002 to 0, applied in the order given.
TEST_F(BulkLoad, ASwapAnswerClearsTheOldSlotOfEachCard) {
    for (const Load& load : Loads()) load();
    // Both moves touch the same two slots. Moving 10001 to index 1 displaces 10002; when 10002
    // then goes to index 0, its old index 1 already belongs to 10001 and must not be emptied.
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
    // The positions come from the answer along with the cards, so index 0 ends as LF and index 1
    // as SS.
    EXPECT_EQ(slots, (std::vector<std::pair<int, PlayerPosition>>{{10002, PlayerPosition::LF}, {10001, PlayerPosition::SS}}));

    // A failed answer reads its one byte and leaves the roster alone.
    PacketRead failed(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_LINEUP_SWAP_PLAYER), {7});
    // The body is the single byte 7, which must come back as the server result. Reading on for a
    // lineup would run past the end.
    EXPECT_EQ(GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER(failed).server(), 7);
    EXPECT_EQ(failed.Remaining(), 0u);
    EXPECT_EQ(roster->GetLineupInfoByIndex(0)->playerBase->playerTID(), 10002);
}

}  // namespace
}  // namespace NetTest
