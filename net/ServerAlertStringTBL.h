#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// One text per server result code; `type` is carried but the client does not use it.
struct ServerAlertStringData {
    int TID = 0;
    std::string value;
    int type = 0;
};

// The server's alert texts by result code ("ServerAlertString": code, text, type), in no
// particular language. Refilled at every login: the views it hands out do not outlive the next
// Destroy.
class ServerAlertStringTBL : public Singleton<ServerAlertStringTBL>, public ITable {
public:
    std::string ToString() const override;  // "ServerAlertStringTBL(3)"
    // False when the file cannot be opened; a repeated code fails the load.
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Empty, and the miss logged, for a code without a row.
    static std::string_view GetString(int code);

    const OrderedMap<int, ServerAlertStringData>& dicData() const { return dicData_; }

protected:
    ServerAlertStringTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, ServerAlertStringData> dicData_;
};
