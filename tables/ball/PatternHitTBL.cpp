/*
 * Sorts hit patterns into one list per forced type and draws from them at random. The type's
 * number is the list index, so it is checked on the way in by AddData and on the way out by Rows.
 * Loading empties the lists first, since rows are appended.
 */
#include "tables/ball/PatternHitTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"

#include <exception>

namespace {
bool IsType(int type) { return type >= 0 && type < PatternHitTBL::TypeCount; }
}  // namespace

std::string PatternHitTBL::ToString() const {
    std::string text = Text::ToString(lstData.size());
    for (int t = 0; t < TypeCount; ++t) {
        // Each pass wraps the text built so far: "2", then "2,Hit.5", then "2,Hit.5,Out.3".
        text = Text::Format("{0},{1}.{2}", text, static_cast<ForcedType>(t), lstData[static_cast<size_t>(t)].size());
    }
    return Text::Format("PatternHitTBL({0})", text);
}

void PatternHitTBL::Destroy() {
    for (auto& list : lstData) list.clear();
}

bool PatternHitTBL::LoadData(std::string_view path, std::string_view file) {
    Destroy();
    constexpr TablePolicy policy{.badRow = TablePolicy::BadRow::LogAndFail, .failFormat = "[TBL] {0} : load failed! {1}"};
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            const int type = row.Int(0);
            // A number outside the types costs only this row: it is logged and the load goes on,
            // unlike a cell that cannot be read.
            if (!AddData(type, PatternHitData(row.Float(1), row.Float(2), row.Float(3)))) {
                Engine::Debug::LogError(
                    Text::Format("[TBL] {0} : data({1}) add failed!", ToString(), static_cast<ForcedType>(type)));
            }
        },
        [] {}, this);
}

bool PatternHitTBL::AddData(int type, const PatternHitData& data) {
    if (!IsType(type)) return false;
    lstData[static_cast<size_t>(type)].push_back(data);
    return true;
}

const std::vector<PatternHitData>& PatternHitTBL::Rows(ForcedType type) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<PatternHitData> none;
    const int t = static_cast<int>(type);
    return IsType(t) ? lstData[static_cast<size_t>(t)] : none;
}

PatternHitData PatternHitTBL::GetRandomData(ForcedType type) const {
    const auto& list = Rows(type);
    if (list.empty()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) is not exists!", ToString(), type));
        return PatternHitData(0.0f, 0.0f, 200.0f);
    }
    // Relies on the upper bound being exclusive: five rows give indexes 0 to 4. The empty list was
    // handled above.
    const int index = Engine::Random::Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)];
}
