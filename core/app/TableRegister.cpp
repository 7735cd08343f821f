/*
 * Turns each group's slot list into registrations with the table manager, keeping the order of the
 * slots. Nothing is loaded here: the manager does that later, in the order built up by these
 * calls.
 */
#include "core/app/TableRegister.h"

#include "core/app/TableManager.h"
#include "core/app/TableRegisterSlots.h"

#include <vector>

// The groups' positions live in TableRegisterMatch*.cpp, TableRegisterCommon.cpp and
// TableRegisterPlayer.cpp: each of those includes its tables' headers, so they compile side by side.

void TableRegister::RegisterSlots(std::span<const Slot> slots) {
    for (const Slot& slot : slots) {
        // A slot without a function is a position still held open. Calling the function fetches
        // the table's singleton, and Register refuses one that is already listed.
        if (slot.table) TableManager::Inst().Register(slot.table());
    }
}

// Joins the three match runs once, on the first call. The vector is static, so the returned span
// stays valid after the call.
std::span<const TableRegister::Slot> TableRegister::MatchSlots() {
    static const std::vector<Slot> slots = [] {
        std::vector<Slot> all;
        // The order of the runs is part of the load order: rules, looks, then fielding.
        for (auto run : {TableRegisterSlots::MatchRules(), TableRegisterSlots::MatchLooks(),
                         TableRegisterSlots::MatchFielding()}) {
            all.insert(all.end(), run.begin(), run.end());
        }
        return all;
    }();
    return slots;
}

void TableRegister::OnMatchTBLs() { RegisterSlots(MatchSlots()); }
void TableRegister::OnCommonTBLs() { RegisterSlots(CommonSlots()); }
void TableRegister::OnAccountTBLs() { RegisterSlots(AccountSlots()); }
void TableRegister::OnTeamManagementTBLs() { RegisterSlots(TeamManagementSlots()); }
void TableRegister::OnTeamBuffTBLs() { RegisterSlots(TeamBuffSlots()); }
void TableRegister::OnItemTBLs() { RegisterSlots(ItemSlots()); }
void TableRegister::OnPlayerTBLs() { RegisterSlots(PlayerSlots()); }
void TableRegister::OnAiPlayerTBLs() { RegisterSlots(AiPlayerSlots()); }

// Both groups register nothing.
void TableRegister::OnMainMenuTBLs() {}
void TableRegister::OnSeasonTBLs() {}

void TableRegister::OnCampaignTBLs() { RegisterSlots(CampaignSlots()); }
