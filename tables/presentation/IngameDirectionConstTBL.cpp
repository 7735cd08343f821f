/*
 * Keeps a single line of integer constants addressed by position: a cell's column number is the
 * enum value that fetches it. Loading writes through AddData and callers read through GetData, and
 * both check the index against the size of the same container.
 */
#include "tables/presentation/IngameDirectionConstTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string IngameDirectionConstTBL::ToString() const { return Text::Format("HomerunDefineTBL({0})", data.size()); }

bool IngameDirectionConstTBL::Initialize() { return LoadData("TBL", "IngameDirectionConst"); }

bool IngameDirectionConstTBL::LoadData(std::string_view path, std::string_view file) {
    // Only the first line holds constants.
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            // Cell n becomes constant n. On a line longer than the container, each surplus cell is
            // still read as an integer, then refused and logged, while the earlier constants stay
            // stored. A shorter line leaves the remaining slots as they were.
            for (std::size_t n = 0; n < row.size(); ++n) {
                if (!AddData(static_cast<int>(n), row.Int(n))) {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                         static_cast<eIngameDirectionConst>(n)));
                }
            }
        },
        [] {});
}

bool IngameDirectionConstTBL::AddData(int index, int value) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(data.size())) return false;
    data[static_cast<std::size_t>(index)] = value;
    return true;
}

int IngameDirectionConstTBL::GetData(eIngameDirectionConst type) {
    const auto& self = Inst();
    const int index = static_cast<int>(type);
    // A negative type would index before the array.
    if (index < 0 || index >= static_cast<int>(self.data.size())) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", self.ToString(), type));
        // A stored constant may also be 0, so only the log tells a bad type apart.
        return 0;
    }
    return self.data[static_cast<std::size_t>(index)];
}
