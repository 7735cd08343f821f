#pragma once

#include "core/app/TableRegister.h"

#include <span>

// Loading and clearing of every design table through the registry, in the fixed group order.
class AppTables {
public:
    // Registers the groups and the three direct tables, then loads them all; true whatever the
    // load reported. A table whose load throws lets the exception through.
    static bool Initialize();
    static void Destroy();
    static bool isValid();

    // The tables registered after the groups, in their order.
    static std::span<const TableRegister::Slot> DirectSlots();
};
