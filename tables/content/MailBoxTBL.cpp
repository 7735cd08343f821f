#include "tables/content/MailBoxTBL.h"

#include "tables/Utility.h"
#include "tables/TableUtil.h"

std::string MailData::mailTitle() const { return Manage::Utility::GetString(titleStringID); }

std::string MailData::mailDesc() const { return Manage::Utility::GetString(descStringID); }

std::string MailBoxTBL::ToString() const { return Text::Format("MailBoxTBL({0})", lstData_.size()); }

bool MailBoxTBL::Initialize() { return LoadData("TBL", "MailBox"); }

const MailData* MailBoxTBL::GetMailDataByID(int id) {
    const auto& rows = Inst().lstData_;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->mailTID == id) return &*it;
    }
    return nullptr;
}

MailData MailBoxTBL::ReadRow(const TableRow& row) {
    MailData mail(row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Text(4), row.Text(5), row.FlagAbove0(6));
    mail.onBG = row.Text(7);
    mail.offBG = row.Text(8);
    return mail;
}

bool MailBoxTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) { lstData_.push_back(ReadRow(row)); });
}
