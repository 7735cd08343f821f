/*
 * Holds extra stats per status key for one player and turns the saved values back into a card.
 * Set_AddStat and Add_AddStat write through Entry, which creates the entry for a new key.
 * BuildPlayer then makes the card from cardTID, applies stamina, lineup and condition, and finally
 * copies the stats into the card's status.
 */
#include "match/data/xPlayerData.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/collection/PlayerFactory.h"
#include "engine/log/Debug.h"

namespace Match {

// A missing array or a type out of range reads as 0, so callers need no check of their own.
int xPlayerStat::operator[](int type) const {
    if (!addStats || type < 0 || type >= Length()) return 0;
    return (*addStats)[static_cast<std::size_t>(type)];
}

void xPlayerStat::Set(int type, int value) {
    if (!addStats || type < 0 || type >= Length()) return;
    (*addStats)[static_cast<std::size_t>(type)] = value;
}

xPlayerStat& xPlayerData::Entry(int key) {
    auto it = addStats.find(key);
    if (it == addStats.end()) it = addStats.try_emplace(key, xPlayerStat(key)).first;
    return it->second;
}

void xPlayerData::Set_AddStat(int key, int type, int value) {
    // The entry is created before the type is checked, so a bad type still leaves its key in the
    // map for BuildPlayer to visit.
    xPlayerStat& entry = Entry(key);
    if (type >= 0 && type < xPlayerStat::StatCount) entry.Set(type, value);
}

void xPlayerData::Add_AddStat(int key, int type, int value) {
    xPlayerStat& entry = Entry(key);
    // Adding 3 to a stored 5 writes 8.
    if (type >= 0 && type < xPlayerStat::StatCount) entry.Set(type, entry[type] + value);
}

std::shared_ptr<PlayerBase> xPlayerData::BuildPlayer() const {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
    if (!card) {
        Engine::Debug::LogError(Text::Format("[BUILD] game loader : player({0}) build failed!", cardTID));
        return nullptr;
    }
    card->useStamina = useStamina;
    // The pitching fields carry the card's single lineup slot.
    card->SetLineupPosition(pitcher_pos);
    card->SetLineupIndex(Get_PlayerLineup(pitcher_idx));
    card->SetCondition(condition);
    // A card's unique id is its table id here: rebinding it to another id would turn the card
    // into a different player, so a differing id is reported and the card kept.
    if (uniqueID > 0 && uniqueID != card->uniqueID()) {
        Engine::Debug::LogWarning(
            Text::Format("[BUILD] game loader : player({0}) unique id({1}) kept as {0}", cardTID, uniqueID));
    }
    PlayerBase::Status* status = card->playerStatus();
    // A card without a status is still returned, with the fields above applied but no stats.
    if (!status) return card;
    for (const auto& [key, entry] : addStats) {
        if (key < 0 || key >= static_cast<int>(PlayerBase::StatusCategory::Max)) {
            Engine::Debug::LogError(Text::Format("[BUILD] game loader : player({0}) status key({1}) is out of range!",
                                                 cardTID, key));
            // Only this entry is skipped; the remaining keys are still applied.
            continue;
        }
        // Comes before the lookup so that Item is asked for a key already added.
        status->Add(key, true);
        StatUnit* unit = status->Item(key);
        if (!unit) continue;
        // Every stat type is passed on, including those that read as 0.
        for (int type = 0; type < xPlayerStat::StatCount; ++type) unit->Set(static_cast<PlayerStat>(type), entry[type]);
    }
    return card;
}

}  // namespace Match
