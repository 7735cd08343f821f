#pragma once

#include "base/KeyedTable.h"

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
// Destroy. A repeated code fails the load.
class ServerAlertStringTBL : public KeyedTable<ServerAlertStringTBL, int, ServerAlertStringData> {
public:
    static constexpr std::string_view fileName = "ServerAlertString";
    static constexpr std::string_view description = "ServerAlertStringTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : ServerAlertString({1}) is not exists!";

    // Empty, and the miss logged, for a code without a row.
    static std::string_view GetString(int code) {
        const ServerAlertStringData* row = GetData(code);
        return row ? std::string_view(row->value) : std::string_view();
    }

    const RowMap& dicData() const { return rows_; }

    ServerAlertStringData ReadRow(const TableRow& row) const;
    static int KeyOf(const ServerAlertStringData& data) { return data.TID; }

protected:
    ServerAlertStringTBL() = default;
};
