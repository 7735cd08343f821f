/*
 * Loads the times of day into a dictionary for lookups by id and a list of pointers to the same
 * rows for the weighted draw, together with the weight sum that the draw needs.
 */
#include "tables/TimeSettingTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"
#include "tables/WeightedDraw.h"

std::string TimeSettingTBL::ToString() const { return Text::Format("TimeSettingTBL({0})", dicData.size()); }

bool TimeSettingTBL::Initialize() { return LoadData("TBL", "TimeSetting"); }

void TimeSettingTBL::Destroy() {
    // The list goes first because its pointers lead into the dictionary and would dangle once that
    // is cleared. The weight sum is left as it was.
    listData.clear();
    dicData.clear();
}

bool TimeSettingTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    // Returns before any member is touched, so a file that does not open leaves rows and sum
    // unchanged.
    if (!reader.Open(path, file)) return false;
    return LoadWeightedRows(reader, dicData, listData, probMax_, [this](const TableRow& row) {
        TimeSettingData data;
        data.TID = row.Int(0);
        // The type has no cell of its own. Ids start at 1 and the enum at 0, so id 2 becomes
        // Sunset, whose value is 1; a plain cast would give Night.
        data.timeType = ConvertTimeType(data.TID);
        data.prob = row.Int(1);
        data.timeActive = row.Flag(2);
        data.nameTID = row.Int(3);
        return data;
    });
}

TimeType TimeSettingTBL::ConvertTimeType(int value) const {
    switch (value) {
        case 1: return TimeType::Day;
        case 2: return TimeType::Sunset;
        case 3: return TimeType::Night;
        default: return TimeType::Max;
    }
}

const TimeSettingData* TimeSettingTBL::GetData(int TID) {
    const auto& self = Inst();
    return FindRowOrLog(self.dicData, TID, self, "[TBL] {0} : TimeSetting({1}) is not exists!");
}

const TimeSettingData* TimeSettingTBL::GetRadomData() { return DrawByWeight(Inst().listData, Inst().probMax_); }
