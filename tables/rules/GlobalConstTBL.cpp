/*
 * Fills a matrix of constants with a cell for every level and reads it back by the current level.
 * The line's position picks the member and the cell's position picks the level.
 */
#include "tables/rules/GlobalConstTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

bool GlobalConstTBL::Initialize() { return LoadData("TBL", "GlobalConst"); }

bool GlobalConstTBL::LoadData(std::string_view path, std::string_view file) {
    int type = 0;
    return ReadTableRows(path, file, [&](const TableRow& row) {
        for (int lv = 0; lv < LevelCount; ++lv) {
            // A surplus line is refused once per level, so it logs the same message five times.
            if (!AddData(type, lv, row.Float(static_cast<size_t>(lv)))) {
                Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                     static_cast<GlobalConstType>(type)));
            }
        }
        ++type;
    });
}

bool GlobalConstTBL::AddData(int type, int level, float value) {
    if (type < 0 || type >= Count || level < 0 || level >= LevelCount) return false;
    data[static_cast<size_t>(level)][static_cast<size_t>(type)] = value;
    return true;
}

float GlobalConstTBL::GetValue(GlobalConstType type) {
    const int n = static_cast<int>(type);
    const int lv = static_cast<int>(level);
    // The level is checked as well: a level past VeryHard names no column.
    if (n >= 0 && n < Count && lv >= 0 && lv < LevelCount) {
        // Uses the level at the time of the call, so the same member can give another value after
        // SetLevel.
        return Inst().data[static_cast<size_t>(lv)][static_cast<size_t>(n)];
    }
    Engine::Debug::LogError(
        Text::Format("[TBL] {0} : level({1}) config({2}) value is not exists!", Inst().ToString(), level, type));
    return 0.0f;
}
