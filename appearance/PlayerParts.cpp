/*
 * Builds a player's part tree once and afterwards only shows or hides parts inside it. Both
 * Initialize overloads end in an equip for the duty and throwing hand, and the switching methods
 * act on the same tree through list. Until a build has succeeded, and again after Clear, list is
 * null and those switches do nothing.
 */
#include "appearance/PlayerParts.h"

#include "appearance/PartsBuilder.h"
#include "appearance/PartsSource.h"
#include "appearance/PartsTree.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "tables/parts/PlayerPartsTBL.h"

#include <array>
#include <string>

using Vesk::Mechanism::E_PLAYER_POSITION;

PlayerParts::PlayerParts() = default;
PlayerParts::~PlayerParts() = default;

void PlayerParts::Initialize(const PartsSource& partsSrc, bool leftHand, E_PLAYER_POSITION playerRole,
                             Engine::GameObject* playerObject) {
    // The id passed along serves only the failure log, and -1 marks a source without a player row.
    InitializeWith(partsSrc, partsSrc.player ? partsSrc.player->TID : -1, leftHand, playerRole, playerObject);
}

void PlayerParts::Initialize(int playerTID, int cardTID, int teamPartsTID, bool leftHand,
                             E_PLAYER_POSITION playerRole, Engine::GameObject* playerObject) {
    if (list) {
        SwitchPartsRole(playerRole, leftHand);  // a built tree only re-equips; the ids are not looked at
        return;
    }
    InitializeWith(PartsSource(playerTID, cardTID, teamPartsTID), cardTID, leftHand, playerRole, playerObject);
}

void PlayerParts::InitializeWith(const PartsSource& partsSrc, int failTID, bool leftHand,
                                 E_PLAYER_POSITION playerRole, Engine::GameObject* playerObject) {
    // A failed build leaves list null, so the next Initialize tries again instead of equipping a
    // half-made tree.
    if (!list) {
        list = Builder::Build(playerObject, partsSrc);
        if (!list) {
            // Rows that are missing have no TID to print; -1 stands in for them.
            const int teamTID = partsSrc.team ? partsSrc.team->TID : -1;
            Engine::Debug::LogError(
                Text::Format("[PARTS] Player parts build failed! : {0}, {1}, {2}", failTID, teamTID, playerRole));
            return;
        }
    }
    list->Equip(PartsFlag(playerRole, leftHand));
}

void PlayerParts::Clear() {
    if (!list) return;
    // The tree must still exist for this call, so the pointer is dropped after it; a later
    // Initialize then builds from new ids.
    list->Destory();
    list.reset();
}

void PlayerParts::SwitchPartsRole(E_PLAYER_POSITION role, bool isLeftHand) {
    if (list) list->Equip(PartsFlag(role, isLeftHand));
}

void PlayerParts::SwitchBatter2Runner() {
    ActiveParts(partsType::bat_R, false);
    ActiveParts(partsType::bat_L, false);
}

void PlayerParts::ActiveParts(partsType type, bool active) {
    if (list) list->Active(type, active);
}

// Works for the catcher only. Passing false hides the whole tree and then shows the spikes again,
// so the order matters; passing true re-equips the full catcher set.
void PlayerParts::ExceptActiveParts_Camera(E_PLAYER_POSITION role, bool isLeftHand, bool active) {
    if (role != E_PLAYER_POSITION::ePP_C || !list) return;
    if (active) {
        SwitchPartsRole(E_PLAYER_POSITION::ePP_C, isLeftHand);
        return;
    }
    list->Inactive();
    ActiveParts(partsType::spike, true);
}

void PlayerParts::BothHandEquip(bool isBatter) {
    if (!list) return;
    if (isBatter) {
        // A bare hand shows only where the tree has no batting glove for that side. With just
        // glove_batter_L present, hand_L goes off and hand_R comes on.
        ActiveParts(partsType::hand_L, list->Find(partsType::glove_batter_L) == nullptr);
        ActiveParts(partsType::hand_R, list->Find(partsType::glove_batter_R) == nullptr);
    } else {
        ActiveParts(partsType::glove_runner_L, false);
        ActiveParts(partsType::glove_runner_R, false);
        ActiveParts(partsType::hand_L, true);
        ActiveParts(partsType::hand_R, true);
    }
    static constexpr std::array<partsType, 10> Hidden = {
        partsType::glove_pitcher_L, partsType::glove_pitcher_R,  partsType::glove_1stbase_L,
        partsType::glove_1stbase_R, partsType::glove_infield_L,  partsType::glove_infield_R,
        partsType::glove_outfield_L, partsType::glove_outfield_R, partsType::bat_L,
        partsType::bat_R};
    for (partsType type : Hidden) ActiveParts(type, false);
}

// The sides cross over: a left-handed batter gets bat_R and a right-handed one bat_L. BatObject
// makes the same choice, so the two must change together.
void PlayerParts::BatActive(bool isLeftHand) {
    ActiveParts(partsType::bat_R, isLeftHand);
    ActiveParts(partsType::bat_L, !isLeftHand);
}

Engine::GameObject* PlayerParts::BatObject(bool isLeftHand) const {
    if (!list) return nullptr;
    auto* bat = dynamic_cast<PartsBase*>(list->Find(isLeftHand ? partsType::bat_R : partsType::bat_L));
    return bat ? bat->gObj() : nullptr;
}

void PlayerParts::GatherParts(std::vector<PartsUnit>& parts) const {
    // Only a vector that has no storage yet is given room; clear keeps the capacity, so a reused
    // vector need not allocate again.
    if (parts.capacity() == 0) parts.reserve(32);
    parts.clear();
    if (list) list->Gather(parts);
}

bool PlayerParts::IsEquip(int TID) const { return list && list->Find(TID) != nullptr; }
