/*
 * Keeps a fixed array of floats filled by line position: a counter in the load picks the slot, and
 * a lookup turns the enum value into the same index. Both check the range before touching the
 * array.
 */
#include "tables/RunnerMotionConstTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string RunnerMotionConstTBL::ToString() const { return Text::Format("RunnerMotionConstTBL({0})", data.size()); }

bool RunnerMotionConstTBL::Initialize() { return LoadData("TBL", "RunnerMotionConstTBL"); }

bool RunnerMotionConstTBL::LoadData(std::string_view path, std::string_view file) {
    int index = 0;
    return ReadTableRows(path, file, [&](const TableRow& row) {
        // The first two cells are not read, so swapping two lines swaps their constants without an
        // error.
        if (!AddData(index, row.Float(2))) {
            Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                 static_cast<RunnerMotionConstType>(index)));
        }
        // Counts refused lines too, so each message carries its own line's index: 14 for the first
        // surplus line, then 15.
        ++index;
    });
}

bool RunnerMotionConstTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float RunnerMotionConstTBL::GetData(RunnerMotionConstType type) {
    const auto& self = Inst();
    const int n = static_cast<int>(type);
    // A slot that no line has filled also passes and gives its earlier value, 0 at first, without
    // a log.
    if (n >= 0 && n < Count) return self.data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", self.ToString(), type));
    return 0.0f;
}
