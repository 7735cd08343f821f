/*
 * Reads mail templates and finds them by id, while titles and descriptions are looked up as text
 * on each call.
 */
#include "tables/content/MailBoxTBL.h"

#include "tables/Utility.h"

std::string MailData::mailTitle() const { return Manage::Utility::GetString(titleStringID); }

std::string MailData::mailDesc() const { return Manage::Utility::GetString(descStringID); }

const MailData* MailBoxTBL::GetMailDataByID(int id) {
    const std::vector<MailData>& mails = rows();
    // Walking backwards makes the last duplicate win: of two rows with id 7, the later one is
    // returned.
    for (auto it = mails.rbegin(); it != mails.rend(); ++it) {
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
