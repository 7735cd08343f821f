#include "tables/ball/SliceBattedBallTBL.h"

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/TableReader.h"
#include "engine/log/Debug.h"

#include <vector>

std::string SliceBattedBallTBL::ToString() const { return Text::Format("SliceBattedBallTBL({0})", data.size()); }

bool SliceBattedBallTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::vector<std::string> fields;
    if (reader.ReadLine(fields)) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto column = static_cast<SliceBattedBallData>(i);
            const auto value = Text::ParseFloat(fields[i]);
            if (!value) {
                Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) value '{2}' is not a number!", ToString(),
                                                     column, fields[i]));
                continue;
            }
            if (!AddData(static_cast<int>(i), *value)) {
                Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(), column));
            }
        }
    }
    reader.Close();
    return true;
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
