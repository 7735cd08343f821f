/*
 * Loads a matrix of constants by level and member, and answers lookups from the column of the
 * current level. Lines carry no key: their position in the file picks the member. Loading fills
 * all the columns at once, so SetLevel can switch levels without a reload.
 */
#include "tables/rules/GameConfigTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

bool GameConfigTBL::Initialize() { return LoadData("TBL", "GameConfig"); }

bool GameConfigTBL::LoadData(std::string_view path, std::string_view file) {
    int type = 0;
    return ReadTableRows(path, file, [&](const TableRow& row) {
        const float veValue = row.Float(0);
        const float eValue = row.Float(1);
        const float nValue = row.Float(2);
        if (!AddData(type, veValue, eValue, nValue)) {
            Engine::Debug::LogError(
                Text::Format("[TBL] {0} : data({1}) add failed!", ToString(), static_cast<GameConfigType>(type)));
        }
        // Counts refused lines too, so the log gives a surplus line its own number.
        ++type;
    });
}

bool GameConfigTBL::AddData(int type, float veValue, float eValue, float nValue) {
    if (type < 0 || type >= Count) return false;
    const auto n = static_cast<size_t>(type);
    // Cells 1, 2 and 3 become the columns 1, 2, 3, 3, 3.
    data[static_cast<size_t>(Match::GameLevel::VeryEasy)][n] = veValue;
    data[static_cast<size_t>(Match::GameLevel::Easy)][n] = eValue;
    data[static_cast<size_t>(Match::GameLevel::Normal)][n] = nValue;
    data[static_cast<size_t>(Match::GameLevel::Hard)][n] = nValue;
    data[static_cast<size_t>(Match::GameLevel::VeryHard)][n] = nValue;
    return true;
}

float GameConfigTBL::GetData(GameConfigType configType) {
    const int n = static_cast<int>(configType);
    const int lv = static_cast<int>(level);
    // The level is checked as well: a level past VeryHard names no column.
    if (n >= 0 && n < Count && lv >= 0 && lv < LevelCount) {
        // The method is static, so it reaches the values through the shared instance.
        return Inst().data[static_cast<size_t>(lv)][static_cast<size_t>(n)];
    }
    Engine::Debug::LogError(Text::Format("[TBL] {0} : level({1}) config({2}) value is not exists!", Inst().ToString(),
                                         level, configType));
    return 0.0f;
}
