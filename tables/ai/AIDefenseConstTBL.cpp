#include "tables/ai/AIDefenseConstTBL.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/rules/FixedFloatLine.h"

std::string AIDefenseConstTBL::ToString() const { return Text::Format("AIDefenseConstTBL({0})", data.size()); }

bool AIDefenseConstTBL::Initialize() { return LoadData("TBL", "AIDefenseConst"); }

bool AIDefenseConstTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    data.fill(0.0f);
    return ReadFixedFloatLine<AIDefenseConstantsType>(reader, *this, data);
}

bool AIDefenseConstTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float AIDefenseConstTBL::GetData(AIDefenseConstantsType type) {
    const int n = static_cast<int>(type);
    if (n >= 0 && n < Count) return Inst().data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Inst().ToString(), type));
    return 0.0f;
}
