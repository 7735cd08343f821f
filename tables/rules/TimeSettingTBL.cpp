/*
 * Reads one time-of-day row and derives its type from the id.
 */
#include "tables/rules/TimeSettingTBL.h"

TimeSettingData TimeSettingTBL::ReadRow(const TableRow& row) const {
    TimeSettingData data;
    data.TID = row.Int(0);
    // Needs the id read just before; id 2 gives Sunset, whose enumerator is 1, so the id cannot be
    // cast.
    data.timeType = ConvertTimeType(data.TID);
    data.prob = row.Int(1);
    data.timeActive = row.Flag(2);
    data.nameTID = row.Int(3);
    return data;
}

TimeType TimeSettingTBL::ConvertTimeType(int value) const {
    switch (value) {
        case 1: return TimeType::Day;
        case 2: return TimeType::Sunset;
        case 3: return TimeType::Night;
        default: return TimeType::Max;
    }
}
