#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// What sets one rule vector apart from the others.
struct RuleVectorSpec {
    std::string_view file;         // the text asset in "TBL"
    std::string_view description;  // "AddBatterTBL({0})", {0} the values held
    std::size_t cell = 0;          // the one cell of each line that holds the value
    std::string_view missWord;     // "rule" or "type" in the miss line
};

// Fills `data` from the chosen cell of every line when the file has exactly `count` lines, and
// empties it otherwise (a malformed cell too, before the load error goes on). False when the file
// is missing (`data` untouched) or the count is wrong.
bool LoadRuleVector(std::string_view path, std::string_view file, std::size_t cell, std::size_t count,
                    std::vector<float>& data);
// "[TBL] {0} : rule({1}) find failed!" as an error.
void LogRuleMiss(const std::string& description, std::string_view missWord, const std::string& member);
// The description with the number of values held.
std::string FormatRuleVectorDescription(std::string_view description, std::size_t count);

// A design table that holds one float per member of a rule enumeration, the member's number
// being its line in the file. All or nothing: after a load it holds exactly the enumeration's
// member count of values, or none and every lookup misses with a log line and 0.
// Self names `spec` and `Count` (the number its closing member carries). A generic of its own:
// one value per line, all or nothing.
template <class Self, NamedEnum E>
class RuleVectorTBL : public Singleton<Self>, public ITable {
public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", Self::spec.file); }
    void Destroy() override { data.clear(); }

    // One bounds test and one index; only a miss builds text.
    static float GetData(E ruleValue) {
        const Self& self = Self::Inst();
        const auto n = static_cast<std::underlying_type_t<E>>(ruleValue);
        if (n >= 0 && static_cast<std::size_t>(n) < self.data.size()) return self.data[static_cast<std::size_t>(n)];
        LogRuleMiss(self.ToString(), Self::spec.missWord, EnumName(ruleValue));
        return 0.0f;
    }

    bool LoadData(std::string_view path, std::string_view file) {
        return LoadRuleVector(path, file, Self::spec.cell, static_cast<std::size_t>(Self::Count), data);
    }

protected:
    RuleVectorTBL() = default;

    std::vector<float> data;
};

template <class Self, NamedEnum E>
std::string RuleVectorTBL<Self, E>::ToString() const {
    return FormatRuleVectorDescription(Self::spec.description, data.size());
}
