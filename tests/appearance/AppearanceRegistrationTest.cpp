/*
 * Checks which appearance tables the register lists, and in what order. The first test filters the
 * match group down to the tables it knows and compares the sequence; the second gathers the names
 * of nine groups and expects five tables in none of them. Both look at slots alone and load no
 * table.
 */
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "core/app/TableRegister.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace AppearanceRegistrationTestLocal {

namespace {

std::vector<std::string_view> Names(std::span<const TableRegister::Slot> slots) {
    std::vector<std::string_view> names;
    for (const auto& slot : slots) names.push_back(slot.name);
    return names;
}

TEST(AppearanceRegistration, MatchGroupHoldsTheTablesInOrder) {
    const auto slots = TableRegister::MatchSlots();
    const std::vector<std::string_view> ours{"TeamUniformTBL",    "PartsItemTBL",          "PlayerScaleTBL",
                                             "ShaderPropertyTBL", "PartsColorTBL",         "ShaderTBL",
                                             "PlayerPartsTBL",    "TeamPartsTBL",          "PlayerSkinResourceTBL",
                                             "PartsPrefebTBL",    "PartsRanderTextureTBL", "PartsSettingTBL"};
    std::vector<std::string_view> found;
    for (const auto& slot : slots) {
        // Slots of other tables are passed over, so new ones may be registered in between without
        // breaking the test. Just the relative order of these twelve counts.
        if (std::find(ours.begin(), ours.end(), slot.name) == ours.end()) continue;
        EXPECT_NE(slot.table, nullptr) << slot.name;
        found.push_back(slot.name);
    }
    // Comparing whole lists catches a wrong order, a table that is missing and one registered
    // twice: a second PartsColorTBL slot would make found thirteen names long.
    EXPECT_EQ(found, ours);  // the layouts load before the settings that read them
    const auto layout =
        std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.name == "PartsRanderTextureTBL"; });
    // The slot holds a function, and calling it must give the very singleton that the lookups use,
    // not another instance.
    EXPECT_EQ(layout->table(), &PartsRanderTextureTBL::Inst());
}

TEST(AppearanceRegistration, UnloadedTablesAreInNoGroup) {
    std::vector<std::string_view> all;
    for (auto group : {TableRegister::MatchSlots(), TableRegister::CommonSlots(), TableRegister::AccountSlots(),
                       TableRegister::TeamManagementSlots(), TableRegister::TeamBuffSlots(), TableRegister::ItemSlots(),
                       TableRegister::PlayerSlots(), TableRegister::AiPlayerSlots(), TableRegister::CampaignSlots()}) {
        const auto names = Names(group);
        all.insert(all.end(), names.begin(), names.end());
    }
    for (std::string_view name : {"ShaderCodePropertyTBL", "PartsMaterialTBL", "PartsRescPathTBL", "DefinePartsItemTBL",
                                  "PlayerDefinePartsItemTBL"}) {
        // The name goes into the message because the loop would otherwise not tell which of the
        // five was found.
        EXPECT_EQ(std::count(all.begin(), all.end(), name), 0) << name;
    }
}

}  // namespace

}  // namespace AppearanceRegistrationTestLocal
