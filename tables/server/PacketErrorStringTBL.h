#pragma once

#include "base/GroupedTable.h"
#include "base/OrderedMap.h"
#include "base/TableRow.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/settings/GameSetting.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One server error text: a message name (a PROTOCOL_TYPE member), an error number, and a text
// per language; a slot holds nothing when its cell was empty.
struct PacketErrorStringData {
    std::string packetName;
    int errorNo = 0;
    std::array<std::optional<std::string>, 2> szString;

    std::string_view GetString(GameSetting::LANGUAGE language) const;
    std::optional<Net::PROTOCOL_TYPE> packetType() const;
};

// The error texts of one message by error number, in file order.
struct PacketErrorStringDataList {
    std::string packetName;
    OrderedMap<int, PacketErrorStringData> dicData;

    // Empty when the number has no row.
    std::string_view GetString(int errorNo, GameSetting::LANGUAGE language) const;
    std::optional<Net::PROTOCOL_TYPE> packetType() const;
};

// The server error texts by message name and error number ("PacketErrorString": name, number,
// Korean, Chinese). Refilled at every login: the views it hands out do not outlive the next Destroy.
class PacketErrorStringTBL : public GroupedTable<PacketErrorStringTBL, std::string, PacketErrorStringDataList> {
public:
    static constexpr std::string_view fileName = "PacketErrorString";
    static constexpr std::string_view description = "PacketErrorStringTBL({0})";  // the message names held
    static constexpr std::string_view missFormat = "[TBL] {0} : packetName({1}) is not exists!";

    static PacketErrorStringData ReadRow(const TableRow& row);
    static const std::string& KeyOf(const PacketErrorStringData& row) { return row.packetName; }
    // A repeated number keeps the first text.
    static void Join(PacketErrorStringDataList& list, PacketErrorStringData&& row);

    // Null, and the miss logged, for a name without rows.
    static const PacketErrorStringDataList* GetStringList(std::string_view packetName);
    // Empty when the name (logged) or the number has no row.
    static std::string_view GetString(std::string_view packetName, int errorNo, GameSetting::LANGUAGE language);

    const RowMap& dicData() const { return rows_; }

protected:
    PacketErrorStringTBL() = default;
};
