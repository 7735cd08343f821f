#include "devserver/SampleAccount.h"

#include "devserver/ClubStore.h"
#include "devserver/GameService.h"
#include "devserver/SampleClubExtras.h"
#include "devserver/SampleMailbox.h"
#include "devserver/SampleShop.h"
#include "devserver/Store.h"
#include "devserver/TeamManageSample.h"
#include "engine/log/Debug.h"

#include <set>
#include <vector>

namespace DevServer {
namespace {

constexpr int FirstGroup = 1;
// The second roster stands on the first roster-count upgrade; the upgrade that opens the
// third waits to be taken, so the roster change box can copy onto it once it is.
constexpr int Rosters = 2;
constexpr int LockEvery = 7;
constexpr int ExpItem = 201;
constexpr int ExpItems = 10;
constexpr int JokerItemBase = 50000;  // the joker of card kind k is item 50000 + k
constexpr int Jokers = 3;
constexpr int FirstNode = 1;
constexpr int FirstNodeMax = 3;  // node 1 of every sample tree holds three points
constexpr int TreeCardExp = 2000;

// Lineup positions: 0 the designated hitter, 2-9 the fielders, 10 starters, 11 relievers,
// 12 the closer, 13 the bench.
bool Suits(int slotPosition, int mainPosition) {
    const bool batter = mainPosition >= 2 && mainPosition <= 9;
    if (slotPosition == 0 || slotPosition == 13) return batter;
    if (slotPosition == 12) return mainPosition == 12 || mainPosition == 11;
    return slotPosition == mainPosition;
}

// The first card of the kind, not yet taken for another showcase.
int CardOfKind(const ServerTables& tables, int kind, std::set<int>& taken) {
    for (const auto& [id, card] : tables.players()) {
        if (card.cardKind != kind || taken.count(id)) continue;
        taken.insert(id);
        return id;
    }
    return 0;
}

// Growth to look at: a card that can grow no more, one with no copy to spare and jokers of
// its kind, experience items, and one with tendency points and a complete first node.
void SeedGrowth(Store& store, const ServerTables& tables, std::int64_t userKey) {
    std::set<int> taken;
    ClubStore club(store, userKey);
    if (const int full = CardOfKind(tables, 2, taken)) {
        if (const auto growth = tables.FindFullGrowth(2)) {
            store.Prepare("UPDATE club_cards SET enchant = ?1, exp = ?2 WHERE user_key = ?3 AND player_id = ?4")
                .Bind(1, growth->enchant)
                .Bind(2, growth->exp)
                .Bind(3, userKey)
                .Bind(4, full)
                .Run();
        }
    }
    if (CardOfKind(tables, 3, taken)) club.AddItem(JokerItemBase + 3, Jokers);
    club.AddItem(ExpItem, ExpItems);
    if (const int tree = CardOfKind(tables, 4, taken)) {
        store.Prepare("UPDATE club_cards SET exp = ?1 WHERE user_key = ?2 AND player_id = ?3")
            .Bind(1, TreeCardExp)
            .Bind(2, userKey)
            .Bind(3, tree)
            .Run();
        store.Prepare("INSERT OR REPLACE INTO card_tendency (user_key, player_id, node, points) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, userKey)
            .Bind(2, tree)
            .Bind(3, FirstNode)
            .Bind(4, FirstNodeMax)
            .Run();
    }
}

// The item screens' showcase: items of every category (money aside), the box that opens a
// package, three jokers of each card kind, a recipe's materials twice over, and six pieces of
// equipment, two of them worn.
void SeedItems(Store& store, const ServerTables& tables, std::int64_t userKey) {
    constexpr int Items[] = {401, 402, 201, 202, 301, 302, 101, 102, 601};
    constexpr int Pieces = 6;
    constexpr int Worn = 2;
    ClubStore club(store, userKey);
    for (const int item : Items)
        if (tables.IsItem(item)) club.AddItem(item, 5);
    for (int kind = 1; kind <= 4; ++kind) club.AddItem(JokerItemBase + kind, Jokers);
    if (!tables.recipes().empty()) {
        for (const ServerTables::Content& material : tables.recipes().begin()->second.materials)
            if (material.id > 0 && material.count > 0) club.AddItem(material.id, material.count * 2);
    }
    std::vector<int> wearers;
    for (const ServerTables::StartLineup& slot : tables.FindTeamCreate(FirstGroup)->lineup)
        if (slot.playerTID > 0 && static_cast<int>(wearers.size()) < Worn) wearers.push_back(slot.playerTID);
    int made = 0;
    for (int stuffID = 3101; made < Pieces && stuffID < 3200; ++stuffID) {
        if (!tables.IsStuff(stuffID)) continue;
        const int owner = made < static_cast<int>(wearers.size()) ? wearers[made] : 0;
        store.Prepare("INSERT INTO stuff (user_key, stuff_id, owner) VALUES (?1, ?2, ?3)")
            .Bind(1, userKey)
            .Bind(2, stuffID)
            .Bind(3, owner)
            .Run();
        ++made;
    }
}

// The card for a slot: one of the preferred club first, then any; 0 leaves the slot open.
int PickCard(const ServerTables& tables, int slotPosition, int preferredGroup, std::set<int>& used) {
    for (const bool preferred : {true, false}) {
        for (const auto& [id, card] : tables.players()) {
            if (used.count(id) || (preferred && card.teamGroupTID != preferredGroup)) continue;
            if (!Suits(slotPosition, card.mainPosition)) continue;
            used.insert(id);
            return id;
        }
    }
    return 0;
}

}  // namespace

bool SampleAccount::Seed(Store& store, const ServerTables& tables, std::string_view identifier) {
    const ServerTables::TeamCreate* create = tables.FindTeamCreate(FirstGroup);
    if (!create) {
        Engine::Debug::LogError("[DevServer] the sample account needs team group 1 in TeamCreateList");
        return false;
    }
    const std::string key = Store::AccountKey(identifier);
    store.Prepare("INSERT OR IGNORE INTO accounts (account_key, created_at) VALUES (?1, ?2)")
        .Bind(1, key)
        .Bind(2, ClubStore::Now())
        .Run();
    Statement account = store.Prepare("SELECT user_key FROM accounts WHERE account_key = ?1");
    account.Bind(1, key);
    if (!account.Step()) return false;
    const std::int64_t userKey = account.Int(0);
    Statement club = store.Prepare("SELECT 1 FROM clubs WHERE user_key = ?1");
    club.Bind(1, userKey);
    if (club.Step()) return true;

    GameService::CreateClub(store, userKey, FirstGroup, *create);
    const double now = ClubStore::OADateNow();
    int index = 0;
    for (const auto& [id, card] : tables.players()) {
        store.Prepare("INSERT OR IGNORE INTO club_cards (user_key, player_id, acquired) VALUES (?1, ?2, ?3)")
            .Bind(1, userKey)
            .Bind(2, id)
            .BindReal(3, now)
            .Run();
        if (++index % LockEvery == 0)
            store.Prepare("UPDATE club_cards SET locked = 1 WHERE user_key = ?1 AND player_id = ?2").Bind(1, userKey).Bind(2, id).Run();
    }

    // Roster 2 takes the first roster's slots, filled from its own club first.
    for (int rosterNo = 2; rosterNo <= Rosters; ++rosterNo) {
        store.Prepare("INSERT OR IGNORE INTO club_rosters (user_key, roster_no) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, rosterNo).Run();
        std::set<int> used;
        for (const ServerTables::StartLineup& slot : create->lineup) {
            store.Prepare("INSERT OR REPLACE INTO lineups (user_key, roster_no, idx, position, card_id) VALUES (?1, ?2, ?3, ?4, ?5)")
                .Bind(1, userKey)
                .Bind(2, rosterNo)
                .Bind(3, slot.lineupIndex)
                .Bind(4, slot.position)
                .Bind(5, PickCard(tables, slot.position, rosterNo, used))
                .Run();
        }
    }

    SeedGrowth(store, tables, userKey);
    SeedItems(store, tables, userKey);

    // One developed buff worn in each roster's open slot, and one more developed but not worn.
    std::vector<int> buffs;
    for (const auto& entry : tables.buffs()) {
        if (buffs.size() > Rosters) break;
        buffs.push_back(entry.first);
    }
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        store.Prepare("INSERT OR REPLACE INTO team_buffs (user_key, buff_id, state, seconds) VALUES (?1, ?2, ?3, 0)")
            .Bind(1, userKey)
            .Bind(2, buffs[i])
            .Bind(3, ClubStore::Completed)
            .Run();
        if (i < Rosters)
            store.Prepare("UPDATE club_rosters SET buff0 = ?1 WHERE user_key = ?2 AND roster_no = ?3")
                .Bind(1, buffs[i])
                .Bind(2, userKey)
                .Bind(3, static_cast<std::int64_t>(i + 1))
                .Run();
    }
    SampleMailbox::Seed(store, tables, userKey);
    SampleClubExtras::Seed(store, tables, userKey);
    SampleShop::Seed(store, tables, userKey);
    SeedTeamManageSample(store, userKey);
    return true;
}

}  // namespace DevServer
