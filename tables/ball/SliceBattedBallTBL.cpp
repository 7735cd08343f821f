#include "tables/ball/SliceBattedBallTBL.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/rules/FixedFloatLine.h"

std::string SliceBattedBallTBL::ToString() const { return Text::Format("SliceBattedBallTBL({0})", data.size()); }

bool SliceBattedBallTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    return ReadFixedFloatLine<SliceBattedBallData>(reader, *this, data);
}

bool SliceBattedBallTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float SliceBattedBallTBL::GetData(SliceBattedBallData index) {
    const int n = static_cast<int>(index);
    if (n >= 0 && n < Count) return Inst().data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Inst().ToString(), index));
    return 0.0f;
}
