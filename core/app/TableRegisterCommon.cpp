/*
 * Holds five groups of slots as constant arrays and hands each out as a span, which the
 * registration routines walk from first to last. AppTables runs these groups after the match
 * group, in the order they stand here. Each slot stores a function address, so no table is fetched
 * until its slot is registered.
 */
#include "core/app/TableRegisterSlots.h"

#include "tables/card/StringPlayerTBL.h"
#include "tables/content/AssetBundleLoadTBL.h"
#include "tables/content/CommonMoneyTypeTBL.h"
#include "tables/content/CommonSlangTBL.h"
#include "tables/content/ContentsColorTBL.h"
#include "tables/content/ContentsGradientTBL.h"
#include "tables/content/ContentsOutLineTBL.h"
#include "tables/content/ContentsShadowTBL.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/MailBoxTBL.h"
#include "tables/content/TeamCreateListTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/server/PacketErrorStringTBL.h"
#include "tables/server/ServerAlertStringTBL.h"
#include "tables/texts/StringTBL.h"
#include "tables/texts/StringTipTBL.h"

// The groups of texts and common content, the account, team management, team buff and items, each
// in its load order. A later table takes its position by replacing `{"NameTBL"}` with
// `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// Thirteen slots, each with its function, so none is skipped. The line order is the load order:
// the four Contents tables come before StringTBL, and AssetBundleLoadTBL closes the group.
constexpr Slot commonSlots[] = {
    {"ContentsColorTBL", &TableRegister::Of<ContentsColorTBL>},
    {"ContentsShadowTBL", &TableRegister::Of<ContentsShadowTBL>},
    {"ContentsGradientTBL", &TableRegister::Of<ContentsGradientTBL>},
    {"ContentsOutLineTBL", &TableRegister::Of<ContentsOutLineTBL>},
    {"StringTBL", &TableRegister::Of<StringTBL>},
    {"StringPlayerTBL", &TableRegister::Of<StringPlayerTBL>},
    {"StringTipTBL", &TableRegister::Of<StringTipTBL>},
    {"CommonSlangTBL", &TableRegister::Of<CommonSlangTBL>},
    {"ServerAlertStringTBL", &TableRegister::Of<ServerAlertStringTBL>},
    {"PacketErrorStringTBL", &TableRegister::Of<PacketErrorStringTBL>},
    {"CommonMoneyTypeTBL", &TableRegister::Of<CommonMoneyTypeTBL>},
    {"GameCommonTBL", &TableRegister::Of<GameCommonTBL>},
    {"AssetBundleLoadTBL", &TableRegister::Of<AssetBundleLoadTBL>},
};

// A group of one still needs its own array, since its routine registers it between the common and
// team management groups.
constexpr Slot accountSlots[] = {
    {"MailBoxTBL", &TableRegister::Of<MailBoxTBL>},
};

// With 13 common slots and 1 account slot ahead, TeamLevelTBL is the fifteenth slot of this file
// to be registered.
constexpr Slot teamManagementSlots[] = {
    {"TeamLevelTBL", &TableRegister::Of<TeamLevelTBL>},
    {"TeamBadgeTBL", &TableRegister::Of<TeamBadgeTBL>},
    {"TeamUpgradeTBL", &TableRegister::Of<TeamUpgradeTBL>},
    {"TeamCreateListTBL", &TableRegister::Of<TeamCreateListTBL>},
};

// These follow the team management tables, so a load here finds TeamLevelTBL to TeamCreateListTBL
// already attempted.
constexpr Slot teamBuffSlots[] = {
    {"TeamDeckTBL", &TableRegister::Of<TeamDeckTBL>},
    {"TeamBuffCardKindTBL", &TableRegister::Of<TeamBuffCardKindTBL>},
    {"TeamBuffTBL", &TableRegister::Of<TeamBuffTBL>},
};

// Registered after the team buff group and before the player group.
constexpr Slot itemSlots[] = {
    {"ItemTBL", &TableRegister::Of<ItemTBL>},
};

}  // namespace

// The arrays have static storage, so the spans returned here and below stay valid for the whole
// run.
std::span<const TableRegister::Slot> TableRegister::CommonSlots() { return commonSlots; }
std::span<const TableRegister::Slot> TableRegister::AccountSlots() { return accountSlots; }
std::span<const TableRegister::Slot> TableRegister::TeamManagementSlots() { return teamManagementSlots; }
std::span<const TableRegister::Slot> TableRegister::TeamBuffSlots() { return teamBuffSlots; }
std::span<const TableRegister::Slot> TableRegister::ItemSlots() { return itemSlots; }
