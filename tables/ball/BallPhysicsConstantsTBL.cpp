/*
 * Keeps the flight constants in a fixed array, where the row number in the file is the enum value.
 * Loading zeroes the array, then fills it row by row, and a bad row zeroes it again, so GetData
 * never mixes loaded and default values after a failed load.
 */
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

#include <exception>

std::string BallPhysicsConstantsTBL::ToString() const {
    return Text::Format("BallPhysicsConstants ({0})", data.size());
}

bool BallPhysicsConstantsTBL::LoadData(std::string_view path, std::string_view file) {
    data.fill(0.0f);
    // A half-read table would fly the ball with a mix of values: keep none of them.
    constexpr TablePolicy policy{.badRow = TablePolicy::BadRow::LogAndFail,
                                 .emptyOnBadRow = true,
                                 .failFormat = "[TBL] {0} : load failed! {1}"};
    int index = 0;
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            // Rows from index 7 on are counted, but their cell is not even parsed, so text there
            // cannot fail the load.
            if (index < Count) AddData(index, row.Float(0));
            ++index;
        },
        [&] { data.fill(0.0f); }, this);
}

bool BallPhysicsConstantsTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType type) {
    const int n = static_cast<int>(type);
    // Max itself is 7 and counts as a miss.
    if (n >= 0 && n < Count) return Inst().data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Inst().ToString(), type));
    return 0.0f;
}
