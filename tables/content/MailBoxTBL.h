#pragma once

#include "base/KeyedTable.h"
#include "base/TableRow.h"

#include <string>
#include <string_view>
#include <vector>

// A mail template that server mails refer to.
struct MailData {
    MailData() = default;
    MailData(int id, int title, int desc, int seconds, std::string on, std::string off, bool bundle)
        : mailTID(id), titleStringID(title), descStringID(desc), storageSeconds(seconds), onIcon(std::move(on)),
          offIcon(std::move(off)), isBundleReceive(bundle) {}

    int mailTID = 0;
    int titleStringID = 0;
    int descStringID = 0;
    int storageSeconds = 0;  // below 0: kept without limit
    std::string onIcon;
    std::string offIcon;
    bool isBundleReceive = false;
    std::string onBG;   // notice tag of a mail that cannot be removed yet
    std::string offBG;  // notice tag of a mail that can be removed

    bool isUnlimited() const { return storageSeconds < 0; }
    std::string mailTitle() const;
    std::string mailDesc() const;
};

// "MailBox" in file order; ids may repeat and the last one answers.
class MailBoxTBL : public ListTable<MailBoxTBL, MailData> {
public:
    static constexpr std::string_view fileName = "MailBox";
    static constexpr std::string_view description = "MailBoxTBL({0})";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static MailData ReadRow(const TableRow& row);

    // Null without a log.
    static const MailData* GetMailDataByID(int id);

protected:
    MailBoxTBL() = default;
};
