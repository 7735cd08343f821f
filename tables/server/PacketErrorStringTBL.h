#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class PacketErrorStringTBL : public Singleton<PacketErrorStringTBL>, public ITable {
public:
    std::string ToString() const override;  // "PacketErrorStringTBL(5)", counting message names
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged, for a name without rows.
    static const PacketErrorStringDataList* GetStringList(std::string_view packetName);
    // Empty when the name (logged) or the number has no row.
    static std::string_view GetString(std::string_view packetName, int errorNo, GameSetting::LANGUAGE language);

    const OrderedMap<std::string, PacketErrorStringDataList>& dicData() const { return dicData_; }

protected:
    PacketErrorStringTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<std::string, PacketErrorStringDataList> dicData_;
};
