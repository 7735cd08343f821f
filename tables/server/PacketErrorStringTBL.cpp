/*
 * Groups the server's error texts by message name, then by error number, then by language. Loading
 * turns each line into a row and joins it to its message's list; a lookup goes down the same
 * levels and gives an empty view where one has no entry. The views point into the stored rows, so
 * nothing is copied.
 */
#include "tables/server/PacketErrorStringTBL.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/texts/StringList.h"

std::string_view PacketErrorStringData::GetString(GameSetting::LANGUAGE language) const {
    const auto slot = static_cast<size_t>(language);
    // The language is the array index; one beyond the two slots counts as having no text instead
    // of reading past the array.
    if (slot >= szString.size() || !szString[slot]) return {};
    return *szString[slot];
}

std::optional<Net::PROTOCOL_TYPE> PacketErrorStringData::packetType() const {
    return EnumParse<Net::PROTOCOL_TYPE>(packetName);
}

std::string_view PacketErrorStringDataList::GetString(int errorNo, GameSetting::LANGUAGE language) const {
    auto it = dicData.find(errorNo);
    return it == dicData.end() ? std::string_view() : it->second.GetString(language);
}

std::optional<Net::PROTOCOL_TYPE> PacketErrorStringDataList::packetType() const {
    return EnumParse<Net::PROTOCOL_TYPE>(packetName);
}

const PacketErrorStringDataList* PacketErrorStringTBL::GetStringList(std::string_view packetName) {
    const PacketErrorStringTBL& self = Inst();
    return FindRowOrLog(self.rows_, packetName, self, missFormat);
}

std::string_view PacketErrorStringTBL::GetString(std::string_view packetName, int errorNo,
                                                 GameSetting::LANGUAGE language) {
    // Only an unknown name is logged; an unknown number or an empty cell just gives an empty view,
    // which callers can use to fall back.
    const PacketErrorStringDataList* list = GetStringList(packetName);
    return list ? list->GetString(errorNo, language) : std::string_view();
}

PacketErrorStringData PacketErrorStringTBL::ReadRow(const TableRow& row) {
    PacketErrorStringData data;
    data.packetName = row.Text(0);
    data.errorNo = row.Int(1);
    data.szString[static_cast<size_t>(GameSetting::LANGUAGE::KOR)] = CleanStringCell(row.View(2));
    data.szString[static_cast<size_t>(GameSetting::LANGUAGE::CHI)] = CleanStringCell(row.View(3));
    return data;
}

void PacketErrorStringTBL::Join(PacketErrorStringDataList& list, PacketErrorStringData&& row) {
    // The name is copied into the list before the row is moved from, since the move may empty the
    // row's string.
    list.packetName = row.packetName;
    const int errorNo = row.errorNo;
    // The flag is false when the number was already held.
    if (!list.dicData.try_emplace(errorNo, std::move(row)).second) {
        Engine::Debug::LogWarning(Text::Format("[TBL] PacketErrorString : data({0},{1}) is not exists!",
                                               "PacketErrorStringDataList", list.packetName));
    }
}
