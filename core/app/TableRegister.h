#pragma once

#include "base/ITable.h"

#include <span>
#include <string_view>

// The registration routines, one per group of tables, each in its fixed order. Every position
// of the load order is named here; a position whose table class is not built yet is skipped.
class TableRegister {
public:
    // One position of a group: the class name and, once the class exists, its instance.
    struct Slot {
        std::string_view name;
        ITable* (*table)() = nullptr;
    };

    template <class T>
    static ITable* Of() {
        return &T::Inst();
    }

    static void OnMatchTBLs();
    static void OnCommonTBLs();
    static void OnAccountTBLs();
    static void OnTeamManagementTBLs();
    static void OnTeamBuffTBLs();
    static void OnItemTBLs();
    static void OnPlayerTBLs();
    static void OnAiPlayerTBLs();
    static void OnMainMenuTBLs();
    static void OnSeasonTBLs();
    static void OnCampaignTBLs();

    // The positions of each group, for the routines above and for checks of the order.
    static std::span<const Slot> MatchSlots();
    static std::span<const Slot> CommonSlots();
    static std::span<const Slot> AccountSlots();
    static std::span<const Slot> TeamManagementSlots();
    static std::span<const Slot> TeamBuffSlots();
    static std::span<const Slot> ItemSlots();
    static std::span<const Slot> PlayerSlots();
    static std::span<const Slot> AiPlayerSlots();
    static std::span<const Slot> CampaignSlots();

private:
    static void RegisterSlots(std::span<const Slot> slots);
};
