/*
 * Writes the sample rule tables as CSV files, one row per enum member, so that row order follows
 * member order. Each table's enum is cut off at its closing member, and the remaining names go to
 * RuleValue or LevelCell, which turn a name into a number or a finished cell. Two generic writers
 * cover the single-value layouts, while the two tables with a cell per difficulty level have
 * functions of their own. WriteRuleTables runs them against one folder and succeeds only if each
 * file was saved.
 */
#include "base/EnumNames.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddDefenderTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/AddRunnerConstTBL.h"
#include "tables/rules/BatterConstTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultDefenderTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"
#include "tables/rules/IngameCommonTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"
#include "tools/gentables/Csv.h"
#include "tools/gentables/RuleValues.h"
#include "tools/gentables/Tables.h"

#include <string>
#include <type_traits>
#include <vector>

namespace GenTables {

namespace {

// Every member below the closing one, in member order.
template <NamedEnum E>
std::vector<std::string> Members(E closing) {
    std::vector<std::string> names;
    for (E value : EnumValues<E>()) {
        // The comparison is by number and strict, so the closing member stays out, and so would a
        // member numbered above it or sharing its number.
        if (static_cast<int>(value) < static_cast<int>(closing)) names.push_back(EnumName(value));
    }
    return names;
}

// The value first; the member's name follows it for the reader of the file.
template <NamedEnum E>
bool FirstCellVector(const std::filesystem::path& folder, std::string_view file, E closing) {
    Csv csv;
    for (const std::string& name : Members(closing)) csv.Row({Num(RuleValue(name)), name});
    return csv.Save(folder, file);
}

// A line number and the member's name label the value in the third cell.
template <NamedEnum E>
bool ThirdCellVector(const std::filesystem::path& folder, std::string_view file, E closing) {
    Csv csv;
    int line = 0;
    // Numbering starts at 0 and steps once per row, so the third member is labelled 2.
    for (const std::string& name : Members(closing)) csv.Row({Num(line++), name, Num(RuleValue(name))});
    return csv.Save(folder, file);
}

// One row of five cells per member, with no name in it, so a row can be told only by its position.
bool GlobalConst(const std::filesystem::path& folder) {
    Csv csv;
    for (const std::string& name : Members(GlobalConstType::Max)) {
        std::vector<std::string> cells;
        // Levels run from 0 to 4, the full range LevelCell can index.
        for (int level = 0; level < 5; ++level) cells.push_back(LevelCell(name, level));
        csv.Row(cells);
    }
    return csv.Save(folder, "GlobalConst");
}

// VeryEasy, Easy and Normal; the harder levels take the Normal cell.
bool GameConfig(const std::filesystem::path& folder) {
    Csv csv;
    for (const std::string& name : Members(GameConfigType::Max)) {
        csv.Row({LevelCell(name, 0), LevelCell(name, 1), LevelCell(name, 2)});
    }
    return csv.Save(folder, "GameConfig");
}

}  // namespace

bool WriteRuleTables(const std::filesystem::path& folder) {
    // The && chain stops at the first table that fails to save: the ones after it are not
    // attempted, and files already written stay in the folder.
    return FirstCellVector(folder, "AddBatter", AddBatterData::Max) &&
           FirstCellVector(folder, "AddDefender", AddDefenderData::Max) &&
           FirstCellVector(folder, "AddPitcher", AddPitcherData::Max) &&
           FirstCellVector(folder, "AddRunner", AddRunnerConstType::total) &&
           FirstCellVector(folder, "DefaultBatter", DefaultBatterData::Max) &&
           FirstCellVector(folder, "DefaultCommon", DefaultCommonData::Max) &&
           FirstCellVector(folder, "DefaultDefender", DefaultDefenderData::Max) &&
           FirstCellVector(folder, "DefaultPitcher", DefaultPitcherData::Max) &&
           ThirdCellVector(folder, "DefaultRunnerConstTBL", DefaultRunnerConstType::total) &&
           FirstCellVector(folder, "IngameCommon", IngameCommonData::Max) && GlobalConst(folder) &&
           GameConfig(folder) && ThirdCellVector(folder, "OffenseConstTBL", OffenseConst::Max) &&
           ThirdCellVector(folder, "BatterConstTBL", BatterConst::Max) &&
           ThirdCellVector(folder, "RunnerMotionConstTBL", RunnerMotionConstType::Max);
}

}  // namespace GenTables
