/*
 * Decides which team buffs are active and adds their effects to the cards. There are two separate
 * tests: the row's terms, counted over the lineup, decide whether a buff is active, and each
 * effect's own terms decide which cards it reaches. ApplyTeamBuff runs both over a roster's slots,
 * while the preview runs only the first on a changed copy of the lineup. The comparers and text
 * ids at the end serve the buff lists.
 */
#include "club/teambuff/TeamBuffUtility.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/teambuff/TermsMatch.h"
#include "engine/log/Debug.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"

#include <algorithm>

namespace TeamBuff {

namespace {

// Compares instead of subtracting, so values far apart cannot overflow.
int Order(int l, int r) { return l < r ? -1 : (l > r ? 1 : 0); }

}  // namespace

CardManager& Utility::cardMgr() { return CardManager::Inst(); }

const TeamBuffData* Utility::FindTeamBuff(int buffTID) { return buffTID >= 1 ? TeamBuffTBL::GetData(buffTID) : nullptr; }

std::string Utility::GetTeamBuffBGName(int teamID, int cardKind) {
    const TeamBuffCardKindData* row = TeamBuffCardKindTBL::GetData(teamID, cardKind);
    return row ? row->imgName : std::string();
}

// Ids 1 and 2 must be tested first, since the range check below would give None for them. Id 1000
// still gives None; 1001 is the first to give Year.
int Utility::GetBuffGroupType(int groupID) {
    if (groupID == 1) return static_cast<int>(GroupType::Pitcher);
    if (groupID == 2) return static_cast<int>(GroupType::Batter);
    return groupID < 1001 ? static_cast<int>(GroupType::None) : static_cast<int>(GroupType::Year);
}

bool Utility::IsEnableAtPlayer(int buffTID, const PlayerBase* card) { return IsEnableAtPlayer(FindTeamBuff(buffTID), card); }

bool Utility::IsEnableAtPlayer(const TeamBuffData* row, const PlayerBase* card) {
    if (!row || !card) return true;
    return IsSatisfy(row->termsInfo, PlayerInfo(card));
}

bool Utility::IsEnableAtLineup(int buffTID, const CardList& cards) { return IsEnableAtLineup(FindTeamBuff(buffTID), cards); }

bool Utility::IsEnableAtLineup(const TeamBuffData* row, const CardList& cards) {
    if (!row) return false;
    const auto matching = std::count_if(cards.begin(), cards.end(),
                                        [row](const std::shared_ptr<PlayerBase>& card) { return IsEnableAtPlayer(row, card.get()); });
    // With a conditionValue of 5, four matching cards leave the buff inactive and five activate
    // it. A value of 0 is met by any lineup.
    return matching >= row->conditionValue;
}

bool Utility::IsEnableAtRoster(int buffTID, int rosterNo) { return IsEnableAtRoster(FindTeamBuff(buffTID), rosterNo); }

bool Utility::IsEnableAtRoster(const TeamBuffData* row, int rosterNo) {
    CardList cards;
    if (!RosterCards(rosterNo, cards)) return false;
    return IsEnableAtLineup(row, cards);
}

// A missing effect or card gives false here, where IsEnableAtPlayer gives true, so nothing is
// added for it.
bool Utility::IsEnableEffect(const TeamBuffEffectData* effect, const PlayerBase* card) {
    if (!effect || !card) return false;
    const EffectTermsInfo terms(effect->teamGroupTID, 0, static_cast<int>(effect->targetType), 0);
    return terms.IsSatisfy(PlayerInfo(card));
}

bool Utility::RosterCards(int rosterNo, CardList& cards) {
    // Fills the caller's own list, so replacing an entry there, as PreviewTeamBuff does, leaves
    // the roster as it is.
    cards = cardMgr().GetRosterPlayers(rosterNo).cards;
    if (!cards.empty()) return true;
    Engine::Debug::LogError(Text::Format("[TEAMDECK] lineup({0}) list error!", rosterNo));
    return false;
}

void Utility::AddEffects(const TeamBuffData& row, PlayerBase& card) {
    for (const TeamBuffEffectData& effect : row.effectData) {
        // Each effect is tested by itself, so a card may take one effect of a row and miss
        // another.
        if (!IsEnableEffect(&effect, &card)) continue;
        card.teamBuff.Add(row.buffTID);
        // A card without a status container records the buff and takes no statistics.
        if (StatUnit* unit = card.teamBuffStatus()) effect.addStat.AddStatUnit(unit);
    }
}

bool Utility::ApplyTeamBuff(const SlotList* slots, int rosterNo) {
    CardList cards;
    if (!RosterCards(rosterNo, cards)) return false;
    if (!slots) return false;
    // All cards are cleared before the first slot is applied, because slots add up: clearing
    // inside the slot loop would drop what earlier slots gave. Both failure returns come before
    // this, so a failed call keeps the old statistics.
    for (const auto& card : cards) {
        if (!card) continue;
        card->teamBuff.Reset();
        card->ClearPlayerAddStat(PlayerBase::StatusCategory::TeamBuff);
    }
    for (const Roster::TeamBuffSlotInfo& slot : *slots) {
        if (!slot.isOpen || slot.teamBuffTID <= 0) continue;
        const TeamBuffData* row = FindTeamBuff(slot.teamBuffTID);
        // Also rejects a slot whose id has no row, which is what allows the dereference of row
        // below.
        if (!IsEnableAtLineup(row, cards)) continue;
        // Goes over the whole roster, not only the cards that met the condition: a card that did
        // not count towards conditionValue still gains an effect whose own terms it meets.
        for (const auto& card : cards)
            if (card) AddEffects(*row, *card);
    }
    return true;
}

// Does not test the lineup condition, so the caller decides whether the buff is active. Calling it
// twice adds the statistics twice.
void Utility::ApplyTeamBuff(int buffTID, PlayerBase* card) {
    const TeamBuffData* row = FindTeamBuff(buffTID);
    if (row && card) AddEffects(*row, *card);
}

bool Utility::IsEnableEquipList(const Roster* roster, int buffTID, int slotIndex) {
    const TeamBuffData* candidate = FindTeamBuff(buffTID);
    if (!roster || !candidate) return true;
    for (const Roster::TeamBuffSlotInfo& slot : roster->teamBuffs.teamBuffs) {
        // The slot being filled is skipped, since its present buff would be replaced and cannot
        // conflict.
        if (slot.index == slotIndex) continue;
        const TeamBuffData* held = FindTeamBuff(slot.teamBuffTID);
        // The test runs one way: a held buff conflicts when the candidate's terms cover it, not
        // when its terms cover the candidate's. Empty slots have no row and pass.
        if (held && IsSatisfy(candidate->termsInfo, held->termsInfo)) return false;
    }
    return true;
}

bool Utility::PreviewTeamBuff(int buffTID, int rosterNo, const std::shared_ptr<PlayerBase>& card) {
    CardList cards;
    if (!RosterCards(rosterNo, cards)) return false;
    if (card) {
        // The place is read from the card itself, so it must already carry the lineup index it
        // would take. If no held card has that index, the lineup is judged unchanged.
        const int place = card->lineupIndex();
        for (auto& held : cards)
            if (held && held->lineupIndex() == place) held = card;
    }
    return IsEnableAtLineup(buffTID, cards);
}

// Descending order swaps the arguments: ratings 5 and 3 become Order(3, 5), which is -1 and puts
// the 5 first.
int Utility::CompareByTeamRatingDesc(const TeamBuffData& l, const TeamBuffData& r) { return Order(r.TRating, l.TRating); }
int Utility::CompareByTeamRatingAsc(const TeamBuffData& l, const TeamBuffData& r) { return Order(l.TRating, r.TRating); }
int Utility::CompareByPlayerKindDesc(const TeamBuffData& l, const TeamBuffData& r) { return Order(r.cardKind(), l.cardKind()); }
int Utility::CompareByPlayerKindAsc(const TeamBuffData& l, const TeamBuffData& r) { return Order(l.cardKind(), r.cardKind()); }
int Utility::CompareByTeamBuffTID(const TeamBuffData& l, const TeamBuffData& r) { return Order(l.buffTID, r.buffTID); }

// Ties fall back to the ascending buffTID, in the descending orders too, so rows with equal
// ratings keep a fixed order: at equal rating, id 10 comes before id 11.
int Utility::CompareMultiByTeamRatingDesc(const TeamBuffData& l, const TeamBuffData& r) {
    const int key = CompareByTeamRatingDesc(l, r);
    return key != 0 ? key : CompareByTeamBuffTID(l, r);
}

int Utility::CompareMultiByTeamRatingAsc(const TeamBuffData& l, const TeamBuffData& r) {
    const int key = CompareByTeamRatingAsc(l, r);
    return key != 0 ? key : CompareByTeamBuffTID(l, r);
}

// Sorts on the card kind alone before the id; ratings play no part.
int Utility::CompareMultiByPlayerKindDesc(const TeamBuffData& l, const TeamBuffData& r) {
    const int key = CompareByPlayerKindDesc(l, r);
    return key != 0 ? key : CompareByTeamBuffTID(l, r);
}

int Utility::CompareMultiByPlayerKindAsc(const TeamBuffData& l, const TeamBuffData& r) {
    const int key = CompareByPlayerKindAsc(l, r);
    return key != 0 ? key : CompareByTeamBuffTID(l, r);
}

// The orders and the "all" filter have texts of their own: 1101013 to 1101016 are the elapsed
// times of a user's connect state ("{0}분 전", ...), which these lists once showed.
int Utility::GetTeamBuffSortName(int type) {
    // The cases follow the values of SortType, so a new member needs its own case or its text id
    // is 0.
    switch (type) {
        case 0: return 1101093;
        case 1: return 1101065;
        case 2: return 1101094;
        case 3: return 1101095;
        default: return 0;
    }
}

int Utility::GetTeamBuffFilterName(int type) {
    // Follows the values of FilterType in the same way; Max, 4, gives 0.
    switch (type) {
        case 0: return 1101096;
        case 1: return 1101017;
        case 2: return 1101018;
        case 3: return 1101019;
        default: return 0;
    }
}

}  // namespace TeamBuff
