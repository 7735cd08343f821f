#include "tables/server/PacketErrorStringTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"
#include "tables/texts/StringList.h"

std::string_view PacketErrorStringData::GetString(GameSetting::LANGUAGE language) const {
    const auto slot = static_cast<size_t>(language);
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

std::string PacketErrorStringTBL::ToString() const { return Text::Format("PacketErrorStringTBL({0})", dicData_.size()); }

bool PacketErrorStringTBL::Initialize() { return LoadData("TBL", "PacketErrorString"); }

const PacketErrorStringDataList* PacketErrorStringTBL::GetStringList(std::string_view packetName) {
    const PacketErrorStringTBL& self = Inst();
    auto it = self.dicData_.find(packetName);
    if (it == self.dicData_.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : packetName({1}) is not exists!", self.ToString(), packetName));
        return nullptr;
    }
    return &it->second;
}

std::string_view PacketErrorStringTBL::GetString(std::string_view packetName, int errorNo,
                                                 GameSetting::LANGUAGE language) {
    const PacketErrorStringDataList* list = GetStringList(packetName);
    return list ? list->GetString(errorNo, language) : std::string_view();
}

bool PacketErrorStringTBL::LoadData(std::string_view path, std::string_view file) {
    // A packet's rows usually stand together: the last list is reused without a lookup.
    PacketErrorStringDataList* last = nullptr;
    return ReadTableRows(path, file, [&](const TableRow& row) {
        PacketErrorStringData data;
        data.packetName = row.Text(0);
        data.errorNo = row.Int(1);
        data.szString[static_cast<size_t>(GameSetting::LANGUAGE::KOR)] = CleanStringCell(row.View(2));
        data.szString[static_cast<size_t>(GameSetting::LANGUAGE::CHI)] = CleanStringCell(row.View(3));

        const int errorNo = data.errorNo;
        if (!last || last->packetName != data.packetName) {
            auto [list, made] = dicData_.try_emplace(data.packetName);
            if (made) list->second.packetName = data.packetName;
            last = &list->second;
        }
        // A repeated number keeps the first text.
        if (!last->dicData.try_emplace(errorNo, std::move(data)).second) {
            Engine::Debug::LogWarning(Text::Format("[TBL] PacketErrorString : data({0},{1}) is not exists!",
                                                   "PacketErrorStringDataList", last->packetName));
        }
    });
}
