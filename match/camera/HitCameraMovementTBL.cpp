/*
 * Fills a fixed array of floats from a table, one row per slot, and serves them by enum through a
 * static getter. A file with fewer rows leaves the later slots at their earlier values, since
 * loading overwrites only the slots it has rows for.
 */
#include "match/camera/HitCameraMovementTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

bool HitCameraMovementTBL::LoadData(std::string_view path, std::string_view file) {
    int index = 0;
    return ReadTableRows(path, file, [&](const TableRow& row) {
        if (index < Count) AddData(index, row.Float(0));  // lines after the last slot are ignored
        ++index;
    });
}

bool HitCameraMovementTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float HitCameraMovementTBL::GetData(HitCameraMovementDataType type) {
    const int n = static_cast<int>(type);
    const HitCameraMovementTBL& self = Inst();
    // Max is 19, the same as Count, so asking for it also logs a miss and returns 0.
    if (n < 0 || n >= Count) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", self.ToString(), EnumName(type)));
        return 0.0f;
    }
    return self.data[static_cast<size_t>(n)];
}
