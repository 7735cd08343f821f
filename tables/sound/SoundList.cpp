/*
 * Fills a list of sounds from an opened table and finds them again by one number made from group
 * and play type. Both Load overloads differ just in how they open the reader, then share LoadData,
 * and GetSound builds its key with the same SoundKey, so storing and finding cannot drift apart.
 */
#include "tables/sound/SoundList.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

bool SoundList::Load(std::string_view path, bool res) {
    (void)res;
    TableReader reader;
    if (!reader.Open(path)) return false;
    return LoadData(reader);
}

bool SoundList::Load(std::string_view path, std::string_view file, bool res) {
    (void)res;
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    return LoadData(reader);
}

bool SoundList::LoadData(TableReader& tr) {
    return ReadOpenTableRows(
        tr, TablePolicy{},
        [&](const TableRow& row) {
            SoundData data;
            data.soundID = row.Int(0);
            data.groupType = static_cast<SoundGroupType>(row.Int(1));
            data.playType = row.Int(2);
            data.filepath = row.Text(3);
            data.adjustVolume = row.Int(4);
            data.loop = row.Flag(5);
            // Taken before data is moved into the list. Group 2 with play type 15 gives 20015;
            // group 300000 gives 3000000000 or so, which no int holds, so the row fails. FailRow
            // has to leave by throwing, because *key is read below without another check.
            const auto key = data.soundKey();
            if (!key) {
                row.FailRow(Text::Format("the sound key of group {0} and play type {1} is past the int range",
                                         static_cast<int>(data.groupType), data.playType));
            }
            AddUniqueRow(dicData, *key, std::move(data), row);
        },
        [] {});
}

const SoundData* SoundList::GetSound(SoundGroupType groupType, int playType) const {
    // A pair whose key leaves the int range cannot have been stored, so it counts as an ordinary
    // miss.
    if (const auto key = SoundData::SoundKey(groupType, playType)) {
        const auto it = dicData.find(*key);
        if (it != dicData.end()) return &it->second;
    }
    if (logView) {
        Engine::Debug::LogError(
            Text::Format("[TBL] {0} : data({1}.{2}) is not exists!", ToString(), groupType, playType));
    }
    return nullptr;
}

std::string SoundList::ToString() const { return Text::Format("{0}({1})", tblName, dicData.size()); }
