/*
 * Sends the requests for team decks, buffs, upgrades, badges and uniforms, and applies their
 * answers to the club. The send methods pack their arguments into a body for Send. The receive
 * methods give RecvBody a handler that writes the answer into the manager concerned, passes any
 * money to Apply and, for the fast products, takes the spent items from ItemManager. Several also
 * hand the answer's id back through a reference parameter, which is written inside the handler and
 * so keeps the caller's value if the handler does not run.
 */
#include "net/requests/GProtocol.h"

#include "club/items/ItemManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"

namespace Net {

namespace {

// The two node states passed to SetNodeData: a new or sped-up upgrade is stored as developing, an
// update answer as completed.
constexpr int RuneDeveloping = 0;
constexpr int RuneCompleted = 1;

// A roster number that finds no roster is ignored. A buffTID of 0 empties the slot, which is how
// the unequip answer uses it.
void SetRosterBuff(std::uint8_t rosterNo, std::uint8_t slot, int buffTID) {
    if (const auto roster = UserTeamManager::Inst().FindRoster(rosterNo)) roster->SetTeamBuff(slot, buffTID);
}

// Takes away the amount named in the answer, not the one that was requested, so the stock follows
// what the server says was spent.
void UseItem(const Body::ItemEntry& item) { ItemManager::Inst().UseCount(item.itemTID, item.count); }

}  // namespace

Result GProtocol::OnSend_R_TEAM_DECK_OPEN(std::int32_t deckID) { return Send(Body::R_TEAM_DECK_OPEN{deckID}); }

Result GProtocol::OnSend_R_TEAM_BUFF_NEW(std::int32_t buffTID, MoneyType costType) {
    return Send(Body::R_TEAM_BUFF_NEW{buffTID, costType});
}

// The parameters come as count, then id, while the body is filled with the id first. Both are
// std::int32_t, so a swap would compile without complaint and send the count as the item's id.
Result GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(std::int32_t buffTID, std::int32_t itemCount, std::int32_t itemTID) {
    return Send(Body::R_TEAM_BUFF_FAST_PRODUCT{buffTID, itemTID, itemCount});
}

Result GProtocol::OnSend_R_TEAM_BUFF_UPDATE(std::int32_t buffTID) { return Send(Body::R_TEAM_BUFF_UPDATE{buffTID}); }

Result GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(std::int32_t buffTID, std::uint8_t rosterNo, std::uint8_t slotIndex) {
    return Send(Body::R_TEAM_BUFF_SLOT_EQUIP{buffTID, rosterNo, slotIndex});
}

Result GProtocol::OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(std::uint8_t rosterNo, std::uint8_t slotIndex) {
    return Send(Body::R_TEAM_BUFF_SLOT_UNEQUIP{rosterNo, slotIndex});
}

Result GProtocol::OnSend_R_TEAM_UPGRADE_NEW(std::int32_t runeTID, MoneyType costType) {
    return Send(Body::R_TEAM_UPGRADE_NEW{runeTID, costType});
}

// The same turn of order as in the buff request: itemCount comes before itemTID in the parameters
// and after it in the body.
Result GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(std::int32_t runeTID, std::int32_t itemCount, std::int32_t itemTID) {
    return Send(Body::R_TEAM_UPGRADE_FAST_PRODUCT{runeTID, itemTID, itemCount});
}

Result GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(std::int32_t runeTID) { return Send(Body::R_TEAM_UPGRADE_UPDATE{runeTID}); }

Result GProtocol::OnSend_R_BADGE_EQUIP(std::int32_t badgeID, MoneyType costType) {
    return Send(Body::R_BADGE_EQUIP{badgeID, costType});
}

Result GProtocol::OnSend_R_UNIFORM_BUY(std::int32_t uniformTID, std::int32_t timeVal) {
    return Send(Body::R_UNIFORM_BUY{uniformTID, timeVal});
}

Result GProtocol::OnSend_R_UNIFORM_EQUIP(std::int32_t uniformTID, std::uint8_t rosterNo) {
    return Send(Body::R_UNIFORM_EQUIP{uniformTID, rosterNo});
}

Result GProtocol::OnRecv_A_TEAM_DECK_OPEN(PacketRead& reader) {
    return RecvBody<Body::A_TEAM_DECK_OPEN>(reader, {}, [](const Body::A_TEAM_DECK_OPEN& answer) {
        TeamBuffManager& buffs = TeamBuffManager::Inst();
        buffs.AddDeck(answer.id);
        // The deck is looked up again after AddDeck because SetDeckState works on the stored
        // entry; if the lookup finds none, the state step is skipped and the money still applies.
        if (TeamDeckInfo* deck = buffs.GetTeamDeck(answer.id)) buffs.SetDeckState(*deck);
        Apply(answer.money);
    });
}

// The answer brings no state of its own into this call: a new buff is entered as Progress, with
// the seconds from the answer.
Result GProtocol::OnRecv_A_TEAM_BUFF_NEW(PacketRead& reader, int& teamBuffTID) {
    return RecvBody<Body::A_TEAM_BUFF_NEW>(reader, {}, [&](const Body::A_TEAM_BUFF_NEW& answer) {
        teamBuffTID = answer.id;
        TeamBuffManager::Inst().AddBuff(answer.id, TeamBuff::BuffState::Progress, answer.seconds);
        Apply(answer.money);
    });
}

// Speeding up does not finish the buff here. It stays in Progress with the answer's seconds in
// place of the earlier ones, and completion is left to the update answer.
Result GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(PacketRead& reader, int& teamBuffTID) {
    return RecvBody<Body::A_TEAM_BUFF_FAST_PRODUCT>(reader, {}, [&](const Body::A_TEAM_BUFF_FAST_PRODUCT& answer) {
        teamBuffTID = answer.id;
        TeamBuffManager::Inst().AddBuff(answer.id, TeamBuff::BuffState::Progress, answer.seconds);
        Apply(answer.money);
        UseItem(answer.item);
    });
}

Result GProtocol::OnRecv_A_TEAM_BUFF_UPDATE(PacketRead& reader) {
    return RecvBody<Body::A_TEAM_BUFF_UPDATE>(reader, {}, [](const Body::A_TEAM_BUFF_UPDATE& answer) {
        // Here the state comes from the answer, unlike the new and fast answers, which fix it to
        // Progress. The cast does no checking, so the numbers sent must agree with the values of
        // TeamBuff::BuffState.
        TeamBuffManager::Inst().AddBuff(answer.id, static_cast<TeamBuff::BuffState>(answer.state), answer.seconds);
    });
}

Result GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(PacketRead& reader, int& buffTID) {
    return RecvBody<Body::A_TEAM_BUFF_SLOT_EQUIP>(reader, {}, [&](const Body::A_TEAM_BUFF_SLOT_EQUIP& answer) {
        buffTID = answer.buffTID;
        // Roster and slot are taken from the answer instead of being remembered from the request,
        // so the handler needs no state kept between the two.
        SetRosterBuff(answer.rosterNo, answer.slotIndex, answer.buffTID);
    });
}

Result GProtocol::OnRecv_A_TEAM_BUFF_SLOT_UNEQUIP(PacketRead& reader) {
    return RecvBody<Body::A_TEAM_BUFF_SLOT_UNEQUIP>(reader, {}, [](const Body::A_TEAM_BUFF_SLOT_UNEQUIP& answer) {
        SetRosterBuff(answer.rosterNo, answer.slotIndex, 0);
    });
}

Result GProtocol::OnRecv_A_TEAM_UPGRADE_NEW(PacketRead& reader, int& itemID) {
    return RecvBody<Body::A_TEAM_UPGRADE_NEW>(reader, {}, [&](const Body::A_TEAM_UPGRADE_NEW& answer) {
        itemID = answer.id;
        TeamUpgradeManager::Inst().SetNodeData(answer.id, RuneDeveloping, answer.seconds);
        Apply(answer.money);
    });
}

Result GProtocol::OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(PacketRead& reader, int& upgradeID) {
    return RecvBody<Body::A_TEAM_UPGRADE_FAST_PRODUCT>(reader, {}, [&](const Body::A_TEAM_UPGRADE_FAST_PRODUCT& answer) {
        upgradeID = answer.id;
        // The node stays in development with the answer's seconds; the completed state is set by
        // OnRecv_A_TEAM_UPGRADE_UPDATE.
        TeamUpgradeManager::Inst().SetNodeData(answer.id, RuneDeveloping, answer.seconds);
        Apply(answer.money);
        UseItem(answer.item);
    });
}

// This answer marks the node completed without looking at the seconds, which are passed along as
// they came. The buff counterpart differs in that it reads its state from the answer.
Result GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(PacketRead& reader, int& itemID) {
    return RecvBody<Body::A_TEAM_UPGRADE_UPDATE>(reader, {}, [&](const Body::A_TEAM_UPGRADE_UPDATE& answer) {
        itemID = answer.id;
        TeamUpgradeManager::Inst().SetNodeData(answer.id, RuneCompleted, answer.seconds);
    });
}

Result GProtocol::OnRecv_A_BADGE_EQUIP(PacketRead& reader) {
    return RecvBody<Body::A_BADGE_EQUIP>(reader, {}, [](const Body::A_BADGE_EQUIP& answer) {
        TeamUniform::Utility::ApplyTeamBadge(answer.id);
        Apply(answer.money);
    });
}

Result GProtocol::OnRecv_A_UNIFORM_BUY(PacketRead& reader, std::shared_ptr<TeamUniformBase>& uniBase) {
    // Cleared before reading, so the caller gets null, and not a uniform from an earlier purchase,
    // if the handler does not run or the lookup in it finds nothing.
    uniBase = nullptr;
    return RecvBody<Body::A_UNIFORM_BUY>(reader, {}, [&](const Body::A_UNIFORM_BUY& answer) {
        Apply(answer.money);
        // The uniform has to be added before it is fetched, since a first purchase would otherwise
        // have no entry for GetUniform to return. The ownership value is then set on that fetched
        // uniform, which is also the one the caller receives.
        TeamUniformManager::Inst().AddUniform(answer.uniformTID, answer.seconds);
        uniBase = TeamUniformManager::Inst().GetUniform(answer.uniformTID);
        if (uniBase) uniBase->SetUnlimited(static_cast<int>(answer.ownership));
    });
}

Result GProtocol::OnRecv_A_UNIFORM_EQUIP(PacketRead& reader, int& uniformID) {
    return RecvBody<Body::A_UNIFORM_EQUIP>(reader, {}, [&](const Body::A_UNIFORM_EQUIP& answer) {
        uniformID = answer.uniformTID;
        TeamUniform::Utility::ApplyUniform(uniformID, static_cast<int>(answer.rosterNo));
    });
}

}  // namespace Net
