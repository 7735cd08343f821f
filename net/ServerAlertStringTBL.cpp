/*
 * Fills a map from the table file, one entry per row, and answers lookups by code. Initialize has
 * to run first: on an empty table every lookup logs an error and returns an empty view.
 */
#include "net/ServerAlertStringTBL.h"

#include "base/Format.h"
#include "base/TableReader.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

std::string ServerAlertStringTBL::ToString() const { return Text::Format("ServerAlertStringTBL({0})", dicData_.size()); }

bool ServerAlertStringTBL::Initialize() { return LoadData("TBL", "ServerAlertString"); }

std::string_view ServerAlertStringTBL::GetString(int code) {
    const ServerAlertStringTBL& self = Inst();
    auto it = self.dicData_.find(code);
    if (it == self.dicData_.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : ServerAlertString({1}) is not exists!", self.ToString(), code));
        return {};
    }
    return it->second.value;
}

bool ServerAlertStringTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    while (auto row = reader.NextRow()) {
        ServerAlertStringData data;
        data.TID = row->Int(0);
        data.value = row->Text(1);
        data.type = row->Int(2);
        // Copied out first because the same call below moves the row's data away.
        const int code = data.TID;
        AddUniqueRow(dicData_, code, std::move(data), *row);
    }
    reader.Close();
    return true;
}
