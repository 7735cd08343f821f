/*
 * Runs a table of card, equipment and roster requests against one club and checks after each that
 * client and server still agree. ClubState() turns the client's managers into text, and the loop
 * compares that text before the request, after the answer and after a new login. The rows depend
 * on their order: later ones use the nodes, worn equipment and rosters that earlier ones produced.
 * A refused row must leave the text as it was, so it does not disturb the rows after it.
 */
#include "StockedClubFixture.h"

#include "base/play/PlayerPosition.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/items/ItemBase.h"
#include "club/roster/Roster.h"
#include "club/stuff/StuffBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencyNodeBase.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace CardRosterServiceTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::Result;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }

// The club state both sides keep, written out: money, selected roster, cards, tendency nodes,
// equipment wearers and every lineup slot.
std::string ClubState() {
    // Whatever is left out of this text cannot fail the test, so a new piece of state that the
    // requests change has to be written here too.
    std::ostringstream out;
    out << "gold " << UserInfo::gameMoney() << " cash " << UserInfo::cash() << " roster " << int(UserInfo::selectRosterNo()) << "\n";
    for (const auto& card : CardManager::Inst().cards()) {
        out << "card " << card->playerTID() << " x" << card->playerCount << " e" << card->playerEnchant() << " l" << card->isLock;
        // Both the skill object and its list may be null; such a card is written without skill
        // levels.
        if (const auto* skills = card->playerSkill(); skills && skills->lstPlayerSkill)
            for (const auto& skill : *skills->lstPlayerSkill) out << " s" << skill.skillLevel;
        // Nodes at 0 points are left out, so a node that is listed but has no points reads the
        // same as one that is absent.
        if (const PlayerTendencyBase* tree = card->tendencyBase())
            for (const auto& node : tree->lstNodes)
                if (node->currPoint() > 0) out << " n" << node->nodeNo() << ":" << node->currPoint();
        out << "\n";
    }
    // Lists each piece with its wearer, so equipping changes a line and releasing a piece removes
    // one.
    for (const auto& stuff : StuffManager::Inst().lstStuff) out << "stuff " << stuff->uID() << " on " << stuff->playerID << "\n";
    // A roster that does not exist writes no line. Copying into roster 2 for the first time
    // therefore shows up as a new line.
    for (int rosterNo = 1; rosterNo <= 3; ++rosterNo) {
        const auto roster = UserTeamManager::Inst().FindRoster(rosterNo);
        if (!roster) continue;
        out << "roster " << rosterNo << ":";
        // An empty slot is written as card 0 instead of being skipped. Every slot keeps its place
        // in the line, so swapping two slots changes the text even though the same cards are
        // present.
        for (const auto& slot : roster->lineupPlayers)
            out << " " << (slot.playerBase ? slot.playerBase->playerTID() : 0) << "/" << static_cast<int>(slot.position);
        out << "\n";
    }
    return out.str();
}

class CardRosterService : public DevServerTest::StockedClubFixture {
protected:
    CardRosterService() : StockedClubFixture("id-cards", "cards") {}

    void SetUp() override {
        StockedClubFixture::SetUp();
        // Three copies of card 10001, one piece of equipment, two tendency reset items (601) and
        // the cash of one reset by money.
        StartClub([](DevServer::Store& db) {
            // The extra copies let the enchant of 10001 be accepted, while 10002 is left alone for
            // the step that expects a single copy to be refused.
            db.Prepare("UPDATE club_cards SET count = 3 WHERE player_id = 10001").Run();
            db.Prepare("UPDATE clubs SET cash = 100").Run();
            // Owner 0 leaves the piece unworn, so the first equip step has something to change.
            // The stuff_id 3101 is not the id the requests use; the test reads that one from the
            // client.
            db.Prepare("INSERT INTO stuff (user_key, stuff_id, owner, stats) SELECT user_key, 3101, 0, x'0003' FROM clubs").Run();
            db.Prepare("INSERT INTO items (user_key, item_id, count) SELECT user_key, 601, 2 FROM clubs").Run();
        });
    }
};

using Recv = std::function<Result(PacketRead&)>;

// One row of the table: send issues the request, recv reads its answer with the matching codec,
// and ok says whether the server should accept it. The name goes into the failure trace.
struct Step {
    const char* what;
    std::function<Result()> send;
    Recv recv;
    bool ok;
};

// Each request in turn against the server: an accepted one leaves the client exactly as a new
// login reads the store back; a refused one reads one byte and changes nothing.
TEST_F(CardRosterService, EachAnswerOkMatchesTheStoreAndEachFailureChangesNothing) {
    // The codecs write their results into these variables, which the recv lambdas capture by
    // reference. They are declared before the table so that they outlive it, and some are checked
    // after the loop.
    std::vector<std::shared_ptr<PlayerBase>> locked;
    std::vector<std::shared_ptr<ItemBase>> gains;
    std::shared_ptr<PlayerBase> card;
    std::shared_ptr<StuffBase> made;
    const PlayerTendencyNodeData* node = nullptr;
    EffectSkillUpInfo skillUp;
    EffectPlayerEnchantInfo enchant;
    // Taken from the client, because the piece's own id is not fixed by the insert. at(0) throws
    // if the equipment did not arrive, which fails the test before any request. A plain number
    // also stays usable across the logins in the loop, where a pointer to the piece might not.
    const int uid = StuffManager::Inst().lstStuff.at(0)->uID();
    // The requests carry a position as a single byte, so the enum needs an explicit cast.
    const auto P = [](PlayerPosition p) { return static_cast<std::uint8_t>(p); };
    // Many refusals rest on an earlier row: node 1 cannot be opened twice, a piece already taken
    // off cannot be unequipped, and a released piece is gone. Roster 2 exists only after the copy
    // from roster 1, and roster 3 is not created at all, so the rows that name 3 are refused.
    // Moving or inserting a row can change what later ones should expect.
    const Step steps[] = {
        {"lock naming a card not held", [] { return GProtocol::OnSend_R_PLAYER_LOCK(true, {10001, 99999}); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_LOCK(r, locked); }, false},
        {"lock", [] { return GProtocol::OnSend_R_PLAYER_LOCK(true, {10001}); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_LOCK(r, locked); }, true},
        {"tendency new", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(10001, 1); }, GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW, true},
        {"tendency new again", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(10001, 1); }, GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW,
         false},
        {"tendency level", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(10001, 1); },
         GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP, true},
        {"tendency level of no node", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(10001, 2); },
         GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP, false},
        {"tendency line", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(10001, 2); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_TENDENCY_LINE_NEW(r, node); }, true},
        {"tendency line of no card", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(99999, 2); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_TENDENCY_LINE_NEW(r, node); }, false},
        {"equip", [uid] { return GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(10001, uid); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(r, card); }, true},
        {"equip of no piece", [] { return GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(10001, 9999); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(r, card); }, false},
        {"tendency clear by item", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(10001, 601); },
         GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR, true},
        {"tendency clear by an item that is not the reset item", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(10001, 5); },
         GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR, false},
        {"tendency clear by gold", [] { return GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(10002, 0); },
         GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR, true},
        {"equip again", [uid] { return GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(10001, uid); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(r, card); }, true},
        {"unequip", [uid] { return GProtocol::OnSend_R_PLAYER_STUFF_UNEQUIP(10001, uid); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(r, card); }, true},
        {"unequip of a piece not worn", [uid] { return GProtocol::OnSend_R_PLAYER_STUFF_UNEQUIP(10001, uid); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(r, card); }, false},
        {"enchant", [] { return GProtocol::OnSend_R_PLAYER_ENCHANT_UP(10001); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(r, card, skillUp, enchant); }, true},
        {"enchant of a single copy", [] { return GProtocol::OnSend_R_PLAYER_ENCHANT_UP(10002); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(r, card, skillUp, enchant); }, false},
        {"release", [uid] { return GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(uid); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(r, gains); }, true},
        {"release again", [uid] { return GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(uid); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(r, gains); }, false},
        {"roster copy", [] { return GProtocol::OnSend_R_ROSTER_COPY(1, 2); }, GProtocol::OnRecv_A_ROSTER_COPY, true},
        {"roster copy from none", [] { return GProtocol::OnSend_R_ROSTER_COPY(3, 1); }, GProtocol::OnRecv_A_ROSTER_COPY, false},
        {"roster change", [] { return GProtocol::OnSend_R_ROSTER_CHANGE(2); }, GProtocol::OnRecv_A_ROSTER_CHANGE, true},
        {"roster change to none", [] { return GProtocol::OnSend_R_ROSTER_CHANGE(3); }, GProtocol::OnRecv_A_ROSTER_CHANGE, false},
        {"lineup change", [&] { return GProtocol::OnSend_R_LINEUP_CHANGE_PLAYER(10001, 2, 9, P(PlayerPosition::DH)); },
         GProtocol::OnRecv_A_LINEUP_CHANGE_PLAYER, true},
        {"lineup change of no card", [&] { return GProtocol::OnSend_R_LINEUP_CHANGE_PLAYER(99999, 2, 9, P(PlayerPosition::DH)); },
         GProtocol::OnRecv_A_LINEUP_CHANGE_PLAYER, false},
        {"swap index", [] { return GProtocol::OnSend_R_LINEUP_SWAP_LINEINDEX(2, 1, 2); }, GProtocol::OnRecv_A_LINEUP_SWAP_LINEINDEX, true},
        {"swap index out of the lineup", [] { return GProtocol::OnSend_R_LINEUP_SWAP_LINEINDEX(2, 1, 40); },
         GProtocol::OnRecv_A_LINEUP_SWAP_LINEINDEX, false},
        {"swap player", [] { return GProtocol::OnSend_R_LINEUP_SWAP_PLAYER(2, 10004, 10005); }, GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER, true},
        {"swap player not in the lineup", [] { return GProtocol::OnSend_R_LINEUP_SWAP_PLAYER(2, 10004, 99999); },
         GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER, false},
        {"swap position", [] { return GProtocol::OnSend_R_LINEUP_SWAP_POSITION(2, 10006, 10007); },
         GProtocol::OnRecv_A_LINEUP_SWAP_POSITION, true},
        {"optimize", [&] {
             // Names only two cards with their positions, 10002 as C and 10003 as FB; the other
             // slots are not part of the request.
             return GProtocol::OnSend_R_LINEUP_OPTIMIZE(2, {{0, 10002, P(PlayerPosition::C)}, {1, 10003, P(PlayerPosition::FB)}});
         },
         GProtocol::OnRecv_A_LINEUP_OPTIMIZE, true},
        {"optimize of no roster", [&] { return GProtocol::OnSend_R_LINEUP_OPTIMIZE(3, {{0, 10002, P(PlayerPosition::C)}}); },
         GProtocol::OnRecv_A_LINEUP_OPTIMIZE, false},
        {"roster copy over the changed roster", [] { return GProtocol::OnSend_R_ROSTER_COPY(1, 2); }, GProtocol::OnRecv_A_ROSTER_COPY,
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Has to be taken before the exchange, as the codec changes the client's managers while it
        // reads the answer.
        const std::string before = ClubState();
        PacketRead reader = GameSession::Reader(session_->ExchangeLast(step.send));
        // Runs for refusals as well: the codec has to read the failure and leave the managers
        // alone, and the checks below cover both.
        const Result result = step.recv(reader);
        EXPECT_EQ(result.isOK(), step.ok) << result.server();
        EXPECT_EQ(reader.Remaining(), 0u);
        if (!step.ok) {
            // Refused rows skip the login, since there is nothing new to read back from the store.
            EXPECT_EQ(ClubState(), before);
            continue;
        }
        // Without this, a request that was accepted but did nothing on either side would pass the
        // comparison after the login. It also means that each accepted row must alter something
        // ClubState() writes, so the second equip has to change the text again.
        EXPECT_NE(ClubState(), before);
        // Keeps the state as the answer left it, because the login replaces the client's data with
        // what the store holds.
        const std::string applied = ClubState();
        Relogin();
        EXPECT_EQ(ClubState(), applied);
    }
    // The lock of two cards was refused and the accepted one named only 10001, so exactly one card
    // is listed.
    EXPECT_EQ(locked.size(), 1u);
    // Set by the one accepted enchant, of 10001; the refused enchant of 10002 was given the same
    // variable and must not have overwritten it.
    EXPECT_EQ(enchant.currEnchant, 2);
    // Stops the test here if roster 2 is missing, as the loop below dereferences it.
    ASSERT_TRUE(UserTeamManager::Inst().FindRoster(2));
    // The last copy put roster 1's lineup back over the changed roster 2.
    for (int index = 0; index < 26; ++index) {
        SCOPED_TRACE(index);
        const auto* a = UserTeamManager::Inst().FindRoster(1)->GetLineupInfoByIndex(index);
        // Roster 1 can serve as the reference because the accepted lineup rows all name roster 2
        // and the copy into roster 1 was refused. The change to DH, the swaps and the optimize
        // must therefore all be gone from roster 2.
        const auto* b = UserTeamManager::Inst().FindRoster(2)->GetLineupInfoByIndex(index);
        // Compares pointers: both rosters must refer to the same card object, and a slot that is
        // empty in one must be empty in the other.
        EXPECT_EQ(a->playerBase, b->playerBase);
        EXPECT_EQ(a->position, b->position);
    }
}

}  // namespace

}  // namespace CardRosterServiceTestLocal
