/*
 * Loads a table of float constants from a single line of text, where the position of a field is
 * its index in AIDefenseConstantsType. Initialize opens the file through LoadData, which stores
 * the values with AddData, and GetData reads them back from the singleton.
 */
#include "tables/AIDefenseConstTBL.h"

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/TableReader.h"
#include "engine/log/Debug.h"

#include <vector>

std::string AIDefenseConstTBL::ToString() const { return Text::Format("AIDefenseConstTBL({0})", data.size()); }

bool AIDefenseConstTBL::Initialize() { return LoadData("TBL", "AIDefenseConst"); }

bool AIDefenseConstTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    // Fields that are missing or unreadable stay at 0. Filling after the open means that a file
    // which cannot be opened leaves the earlier values in place.
    data.fill(0.0f);
    std::vector<std::string> fields;
    if (reader.ReadLine(fields)) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const int index = static_cast<int>(i);
            const auto value = Text::ParseFloat(fields[i]);
            if (!value) {
                Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) value '{2}' is not a number!", ToString(),
                                                     static_cast<AIDefenseConstantsType>(index), fields[i]));
                // The bad field is skipped without shifting the rest: "1.5", "x", "2" gives 1.5, 0
                // and 2 at indexes 0 to 2.
                continue;
            }
            if (!AddData(index, *value)) {
                Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                     static_cast<AIDefenseConstantsType>(index)));
            }
        }
    }
    reader.Close();
    return true;
}

bool AIDefenseConstTBL::AddData(int index, float value) {
    if (index < 0 || index >= Count) return false;
    data[static_cast<size_t>(index)] = value;
    return true;
}

float AIDefenseConstTBL::GetData(AIDefenseConstantsType type) {
    const int n = static_cast<int>(type);
    // Both ends are checked because an enum can hold any number that was cast to it.
    if (n >= 0 && n < Count) return Inst().data[static_cast<size_t>(n)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Inst().ToString(), type));
    return 0.0f;
}
