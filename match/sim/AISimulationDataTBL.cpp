/*
 * Copies one table row of floats into a fixed array indexed by AISimulationDataType, then serves
 * single values by type from the shared instance. LoadData has to run before GetData can return
 * loaded values.
 */
#include "match/sim/AISimulationDataTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

namespace Vesk::Zorb3 {

std::string AISimulationDataTBL::ToString() const { return Text::Format("AISimulationDataTBL({0})", Count); }

bool AISimulationDataTBL::LoadData(std::string_view path, std::string_view file) {
    // Only the first line counts; there is no version line.
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            // A row shorter than Count leaves the remaining slots as they were.
            for (std::size_t k = 0; k < row.size(); ++k) {
                const float value = row.Float(k);
                // With a Count of 54, cell 53 is the last one stored; later cells are logged and
                // skipped.
                if (k >= static_cast<std::size_t>(Count)) {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                         EnumName(static_cast<AISimulationDataType>(k))));
                    continue;
                }
                data_[k] = value;
            }
        },
        [] {});
}

float AISimulationDataTBL::GetData(AISimulationDataType type) {
    const int n = static_cast<int>(type);
    // The int overload casts unchecked, so the range is tested here: -1 or 54 logs and returns 0,
    // which looks the same as a stored 0.
    if (n >= 0 && n < Count) return Inst().data_[static_cast<std::size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Inst().ToString(), EnumName(type)));
    return 0.0f;
}

}  // namespace Vesk::Zorb3
