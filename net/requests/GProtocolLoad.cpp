/*
 * Fills the client's stores from the bulk loads that follow a login: account and uniforms, items
 * and gear, team buffs, and cards with their rosters. Each handler reads its body through
 * BeginLoad, writes the entries into the manager singletons and finishes with EndLoad, which
 * reports one more load done. Within the card load the order matters, because tendencies and
 * lineups look up cards and rosters built just before them. Gear and badge can arrive ahead of the
 * cards, so the card load applies them again at its end.
 */
#include "net/requests/GProtocol.h"

#include "base/Format.h"
#include "base/net/body/LoadBodies.h"
#include "base/play/PlayerPosition.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffUtility.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeApply.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/log/Debug.h"
#include "engine/platform/DateTime.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tables/progression/UniformListTBL.h"

namespace Net {

namespace {

// A bulk load releases its own number, which the login answer locked, and reads no result byte.
template <class B>
B BeginLoad(PacketRead& reader) {
    // The number comes from the body type, so the lock can be released before anything is read
    // from the stream.
    Packet::Unlock(B::Number);
    return ReadBody<B>(reader);
}

// Called last in each load handler, so a load is counted only once its data is in place. It adds
// one per load, not per entry; a load with empty lists counts just the same.
Result EndLoad() {
    GServer::OnAddLoadDataCount(1);
    return Result::OK;
}

void ApplyUniforms(const std::vector<Body::LoadUniform>& uniforms) {
    TeamUniformManager& manager = TeamUniformManager::Inst();
    // The load replaces the whole uniform list; without the clear, a second load would add to the
    // entries of the first.
    manager.Clear();
    const UniformListData* own = TeamUniform::Utility::FindTeamUniform(0);
    // The default is worked out once and then given both to each uniform and to the manager, so
    // the two agree. When the lookup finds nothing it is 0, and that 0 is passed on as well.
    const int defaultID = own ? own->tID : 0;
    for (const Body::LoadUniform& entry : uniforms) {
        auto uniform = std::make_shared<TeamUniformBase>(entry.uniformTID);
        // An entry that does not make a valid uniform is dropped alone; the ones after it still
        // load.
        if (!uniform->isValid()) continue;
        uniform->SetUnlimited(static_cast<int>(entry.ownership));
        uniform->SetExpireTime(entry.seconds);
        uniform->SetDefaultUniform(defaultID);
        manager.AddUniform(uniform);
    }
    manager.SetDefaultUniform(defaultID);
}

void ApplyCard(const Body::LoadCard& entry) {
    const std::shared_ptr<PlayerBase> card = CardManager::Inst().BuildCard(entry.cardID);
    // A card that cannot be built is skipped with all its fields; the rest of the list goes on.
    if (!card) return;
    card->playerCount = entry.count;
    card->SetPlayerEnchant(entry.enchant);
    card->SetExp(entry.exp);
    card->btNew = entry.isNew;
    // A date that does not convert leaves createData as BuildCard set it.
    if (const auto date = Engine::DateTime::TryFromOADate(entry.acquired)) card->createData = *date;
    card->isLock = entry.locked != 0;
    if (PlayerBase::SkillBase* skill = card->playerSkill()) {
        // The place in the list is the skill index and the value is what goes with it: skills {3,
        // 0, 1} become AddSkill(0, 3), AddSkill(1, 0) and AddSkill(2, 1). Zeros are passed on too,
        // so the indexes never shift.
        for (std::size_t i = 0; i < entry.skills.size(); ++i) skill->AddSkill(static_cast<int>(i), entry.skills[i]);
    }
}

void ApplyTendency(const Body::LoadTendency& entry) {
    // Needs the cards of the same load to be built already; a tendency for a card not held is
    // passed over in silence.
    if (const auto card = CardManager::Inst().FindCard(entry.cardID)) card->SetTendencyNodeBase(entry.nodeNo, entry.points);
}

void ApplyRoster(const Body::LoadRoster& entry) {
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().BuildRoster(entry.rosterNo);
    if (roster) {
        roster->SetTeamUniform(entry.uniformTID);
        for (std::size_t i = 0; i < entry.buffs.size(); ++i) roster->SetTeamBuff(static_cast<int>(i), entry.buffs[i]);
    }
    // Reads buffs 0 to 3 directly, so an entry must hold at least four of them even though the
    // loop above follows the real size. The line is logged whether or not the roster could be
    // built.
    Engine::Debug::Log(Text::Format("#roster : {0},{1},{2},{3},{4},{5}", static_cast<int>(entry.rosterNo), entry.uniformTID,
                                    entry.buffs[0], entry.buffs[1], entry.buffs[2], entry.buffs[3]));
}

// The lineup entries come grouped by roster; the roster is looked up again at each change of number.
class LineupApply {
public:
    void Apply(const Body::LoadLineup& entry) {
        const auto position = static_cast<PlayerPosition>(entry.position);
        // The roster of the last entry is kept while the number stays the same: entries for
        // rosters 1, 1, 2, 2 cost two lookups. Ungrouped entries such as 1, 2, 1 still land
        // correctly, with a lookup at each change. After a failed lookup the pointer is null, so
        // the next entry tries again.
        if (!roster_ || roster_->rosterNo != entry.rosterNo) roster_ = UserTeamManager::Inst().FindRoster(entry.rosterNo);
        if (!roster_) {
            Engine::Debug::LogError(Text::Format("[LOAD] roster({0}) find is failed!", static_cast<int>(entry.rosterNo)));
            Engine::Debug::Break();
            return;
        }
        std::shared_ptr<PlayerBase> card;
        // Ids below 1 name no card, so they go on with a null card and raise no error. The last
        // argument of ApplyLineup still tells them apart: it is true for 0 and false for -1.
        if (entry.cardID >= 1) {
            card = CardManager::Inst().FindCard(entry.cardID);
            if (!card) {
                Engine::Debug::LogError(Text::Format("[LOAD] card({0}) find is failed!", entry.cardID));
                Engine::Debug::Break();
                // A positive id with no card behind it leaves the slot untouched, unlike id 0,
                // which is applied with a null card.
                return;
            }
        }
        roster_->ApplyLineup(entry.index, position, card, entry.cardID >= 0);
        Engine::Debug::Log(Text::Format("#lineup : {0},{1},{2},{3}", static_cast<int>(entry.rosterNo), position,
                                        static_cast<int>(entry.index), entry.cardID));
    }

private:
    // Null until the first entry, which forces the first lookup.
    std::shared_ptr<Roster> roster_;
};

}  // namespace

Result GProtocol::OnRecv_E_LOAD_GAMEDATA(PacketRead& reader) {
    const auto load = BeginLoad<Body::E_LOAD_GAMEDATA>(reader);
    // The login's trace: the account's number and name, not a fault.
    Engine::Debug::Log(Text::Format("Key : {0} Name : {1}", load.accountID, load.accountName));
    UserInfo::SetAccountInfo(load.accountID, load.accountName, 0, 0, load.accountExp);
    UserInfo::SetAccountRating(load.accountRating);
    UserTeamManager::Inst().SetBadgeID(load.badgeID);
    UserTeamManager::Inst().SetTeamListTID(load.teamGroupTID);
    UserInfo::SetSelectRosetNo(load.selectRosterNo);
    UserInfo::SetNameChangeCount(load.nameChangeCount);
    Apply(load.money);
    UserInfo::SetCreateDate(load.createDate);
    ApplyUniforms(load.uniforms);
    return EndLoad();
}

Result GProtocol::OnRecv_E_LOAD_ITEMDATA(PacketRead& reader) {
    const auto load = BeginLoad<Body::E_LOAD_ITEMDATA>(reader);
    for (const Body::ItemEntry& entry : load.items) {
        auto item = std::make_shared<ItemBase>(entry.itemTID, entry.count, 0);
        // Items that do not come out valid are left out of the manager without a log line.
        if (item->isValid()) ItemManager::Inst().AddItemBase(item);
    }
    for (const Body::LoadStuff& piece : load.stuff) {
        // The piece is registered before it is equipped, since the equip call below passes only
        // its id. A piece without an owner, or with a uID below 1, is still added but equipped on
        // nobody.
        StuffManager::Inst().AddStuff(piece.uID, piece.stuffTID, ToStats(piece.stats));
        // The owner's card may still be on its way: the card load applies what waits.
        if (piece.ownerCardID >= 1 && piece.uID >= 1) Manage::StuffUtility::OnLoadEquipStuff(piece.uID, piece.ownerCardID);
    }
    return EndLoad();
}

Result GProtocol::OnRecv_E_LOAD_BUFFDATA(PacketRead& reader) {
    const auto load = BeginLoad<Body::E_LOAD_BUFFDATA>(reader);
    TeamBuffManager& buffs = TeamBuffManager::Inst();
    for (const std::int32_t deckID : load.decks) {
        buffs.AddDeck(deckID);
        Engine::Debug::Log(Text::Format("#teamDeck : {0}", deckID));
    }
    for (const Body::LoadTimer& rune : load.upgrades) {
        TeamUpgradeManager::Inst().SetNodeData(rune.tID, rune.state, rune.seconds);
        Engine::Debug::Log(Text::Format("#teamUpgrade : {0},{1},{2}", rune.tID, static_cast<int>(rune.state), rune.seconds));
    }
    // Runs once after all nodes have their state, so the upgrades are applied from the full set
    // rather than from a half-loaded one.
    Manage::TeamUpgradeApply::ApplyTeamUpgradeAll();
    for (const Body::LoadTimer& buff : load.buffs) {
        const auto state = static_cast<TeamBuff::BuffState>(buff.state);
        buffs.AddBuff(buff.tID, state, buff.seconds);
        Engine::Debug::Log(Text::Format("#teamBuff : {0},{1},{2}", buff.tID, state, buff.seconds));
    }
    return EndLoad();
}

Result GProtocol::OnRecv_E_LOAD_CARDDATA(PacketRead& reader) {
    const auto load = BeginLoad<Body::E_LOAD_CARDDATA>(reader);
    // Cards come first because the tendencies and lineups below find them by id, and rosters come
    // before lineups for the same reason. Moving a loop up would make its lookups miss and drop
    // entries.
    for (const Body::LoadCard& card : load.cards) ApplyCard(card);
    for (const Body::LoadTendency& tendency : load.tendencies) ApplyTendency(tendency);
    for (const Body::LoadRoster& roster : load.rosters) ApplyRoster(roster);
    // Lives for this one load, so the roster it remembers is not carried over into the next.
    LineupApply lineups;
    for (const Body::LoadLineup& slot : load.lineups) lineups.Apply(slot);
    // Either of the two other loads may have come first: the badge and the worn pieces reach
    // the rosters and cards built here whatever the order.
    UserTeamManager::Inst().SetBadgeID(UserTeamManager::Inst().badgeID());
    Manage::StuffUtility::OnCardCollectionLoaded();
    return EndLoad();
}

}  // namespace Net
