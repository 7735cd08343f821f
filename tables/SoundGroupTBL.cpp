/*
 * Fills a map from sound group to volume percent and reads it back by group; a repeated group
 * costs only its own row, not the load.
 */
#include "tables/SoundGroupTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"

std::string SoundGroupTBL::ToString() const { return Text::Format("SoundGroupTBL({0})", dicData.size()); }

bool SoundGroupTBL::Initialize() { return LoadData("TBL", "SoundGroup"); }

void SoundGroupTBL::Destroy() { dicData.clear(); }

bool SoundGroupTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        // The number is cast without a check against the declared groups, so an undeclared one
        // gets an entry too.
        const auto type = static_cast<SoundGroupType>(row.Int(0));
        const int value = row.Int(1);
        if (!AddData(type, value)) {
            Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(), type));
        }
    });
}

// An existing entry is left untouched: after 80, a second row with 50 for the same group returns
// false and 80 stays.
bool SoundGroupTBL::AddData(SoundGroupType type, int value) { return dicData.try_emplace(type, value).second; }

int SoundGroupTBL::GetData(SoundGroupType type) {
    const auto& self = Inst();
    const int* percent = FindRowOrLog(self.dicData, type, self, "[TBL] {0} : type({1}) is not exists!");
    // A stored 0 and a missing group return the same number; only the missing one is logged.
    return percent ? *percent : 0;
}
