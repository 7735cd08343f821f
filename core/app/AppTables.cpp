/*
 * Fills the table registry group by group, adds the direct tables last and then loads everything
 * in one pass. Registration order is load order, so moving a call here changes which tables are
 * already filled when another one loads.
 */
#include "core/app/AppTables.h"

#include "core/app/TableManager.h"
#include "tables/ai/AIPlayerChangeInduceTBL.h"
#include "tables/rules/PlaySettingDefineTBL.h"
#include "tables/rules/PlaySettingTypeTBL.h"

namespace {

// A later table takes its position as in TableRegister.cpp.
constexpr TableRegister::Slot directSlots[] = {
    {"PlaySettingDefineTBL", &TableRegister::Of<PlaySettingDefineTBL>},
    {"PlaySettingTypeTBL", &TableRegister::Of<PlaySettingTypeTBL>},
    {"AIPlayerChangeInduceTBL", &TableRegister::Of<AIPlayerChangeInduceTBL>},
};

}  // namespace

std::span<const TableRegister::Slot> AppTables::DirectSlots() { return directSlots; }

bool AppTables::Initialize() {
    TableRegister::OnMatchTBLs();
    TableRegister::OnCommonTBLs();
    TableRegister::OnAccountTBLs();
    TableRegister::OnTeamManagementTBLs();
    TableRegister::OnTeamBuffTBLs();
    TableRegister::OnItemTBLs();
    TableRegister::OnPlayerTBLs();
    TableRegister::OnAiPlayerTBLs();
    TableRegister::OnMainMenuTBLs();
    TableRegister::OnSeasonTBLs();
    TableRegister::OnCampaignTBLs();
    for (const TableRegister::Slot& slot : directSlots) {
        if (slot.table) TableManager::Inst().Register(slot.table());
    }
    // Loading starts only after the last registration, because the registry walks its list once.
    TableManager::Inst().Initialize();
    return true;
}

void AppTables::Destroy() { TableManager::Inst().Destroy(); }

// Tells whether anything is registered, not whether it loaded: it is already true before the load
// and stays true after a failed one.
bool AppTables::isValid() { return TableManager::Inst().isValid(); }
