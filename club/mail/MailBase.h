#pragma once

#include "club/items/PackageContentInfo.h"
#include "tables/ExpireTimer.h"
#include "engine/platform/DateTime.h"
#include "tables/content/MailBoxTBL.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One fetched mail. The design row is copied at creation, so a mail outlives a table reload.
// Shared between the mailbox and the screens that draw it.
class MailBase {
public:
    MailBase(std::int64_t mailUID, int mailTID, bool isAttachItem, bool isCanRemove, bool isUnlimited, int expireSec);

    // An empty list keeps the attachments held.
    void SetPackageContents(const std::vector<PackageContentInfo>& list);
    // An OLE automation date; NaN or a value outside the calendar is logged and ignored.
    bool SetWroteDate(double oaDate);
    void SetCustomString(const std::string& text) { customString = text; }
    void SetCanRemove() { isCanRemove = true; }

    int contentCount() const { return static_cast<int>(lstPackageContent.size()); }
    // No row: never; a kind without storage limit: always; else until the expiry moment.
    bool isValid() const;
    bool IsValid() const { return isValid(); }
    bool isCustomString() const { return !customString.empty(); }

    std::int64_t mailUID = 0;
    std::optional<MailData> mailData;
    int expireSec = 0;
    ExpireTimer expireTimer;
    std::vector<PackageContentInfo> lstPackageContent;
    Engine::DateTime wroteDate;
    bool isAttachItem = false;
    bool isCanRemove = false;
    bool isUnlimited = false;
    std::string customString;
};
