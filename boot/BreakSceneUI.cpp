#include "boot/BreakSceneUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "net/NetworkFailUI.h"
#include "boot/MaintenanceUI.h"
#include "boot/NewVersionUI.h"
#include "boot/NotAvailableUI.h"

VESK_COMPONENT(BreakSceneUI, "BreakSceneUI", UIManager) {}

void BreakSceneUI::Apply(BreakType bt) {
    switch (bt) {
        case BreakType::Break_NetworkConnectError:
            NetworkFailUI::Open();
            break;
        case BreakType::Break_Maintaince:
            MaintenanceUI::Open();
            break;
        case BreakType::Break_VersionUpdate:
            NewVersionUI::Open();
            break;
        default:
            NotAvailableUI::Open(bt);
            break;
    }
}
