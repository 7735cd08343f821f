/*
 * Loads the first row of the file into data_, one slot per column, and answers lookups by using
 * the enum value as the slot index.
 */
#include "tables/content/GameCommonTBL.h"

#include "tables/TableUtil.h"

std::string GameCommonTBL::ToString() const { return Text::Format("GameCommonTBL({0})", data_.size()); }

bool GameCommonTBL::Initialize() { return LoadData("TBL", "GameCommon"); }

int GameCommonTBL::GetData(GameCommonType type) {
    const GameCommonTBL& self = Inst();
    const int index = static_cast<int>(type);
    // Max is 10 and fails here too. The 0 returned looks the same as a stored 0, so only the log
    // tells them apart.
    if (index < 0 || index >= Count) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : rule({1}) find failed!", self.ToString(), type));
        return 0;
    }
    return self.data_[index];
}

bool GameCommonTBL::LoadData(std::string_view path, std::string_view file) {
    // Only the first row counts; the lines after it are not read.
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            for (size_t n = 0; n < row.size(); ++n) {
                const int value = row.Int(n);
                // With ten slots, a row of 12 cells fills slots 0 to 9 and logs columns 10 and 11.
                if (n >= data_.size()) {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                         static_cast<GameCommonType>(static_cast<int>(n))));
                    continue;
                }
                data_[n] = value;
            }
        },
        [] {});
}
