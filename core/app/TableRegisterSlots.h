#pragma once

#include "core/app/TableRegister.h"

#include <span>

// The match group is the longest; its positions come in three runs, each compiled on its own,
// that TableRegister::MatchSlots joins in this order.
namespace TableRegisterSlots {

std::span<const TableRegister::Slot> MatchRules();
std::span<const TableRegister::Slot> MatchLooks();
std::span<const TableRegister::Slot> MatchFielding();

}  // namespace TableRegisterSlots
