/*
 * Holds one mail with its table row, contents, sent date and expiry, and tells whether it is still
 * valid.
 */
#include "club/mail/MailBase.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

MailBase::MailBase(std::int64_t mailUID, int mailTID, bool isAttachItem, bool isCanRemove, bool isUnlimited,
                   int expireSec)
    : mailUID(mailUID), expireSec(expireSec), isAttachItem(isAttachItem), isCanRemove(isCanRemove),
      isUnlimited(isUnlimited) {
    // An unknown id leaves mailData empty, which makes isValid false.
    if (const MailData* row = MailBoxTBL::GetMailDataByID(mailTID)) mailData = *row;
    expireTimer.Active(expireSec);
}

void MailBase::SetPackageContents(const std::vector<PackageContentInfo>& list) {
    // An empty list keeps the contents already set.
    if (!list.empty()) lstPackageContent = list;
}

bool MailBase::SetWroteDate(double oaDate) {
    const auto date = Engine::DateTime::TryFromOADate(oaDate);
    // A date out of range is logged and the earlier wroteDate stays.
    if (!date) {
        Engine::Debug::LogError(Text::Format("[Mail] mail({0}) sending date ({1}) is out of range", mailUID, oaDate));
        return false;
    }
    wroteDate = *date;
    return true;
}

bool MailBase::isValid() const {
    if (!mailData) return false;
    // Negative storage seconds mean no expiry, so the timer is not asked.
    if (mailData->storageSeconds < 0) return true;
    return !expireTimer.isExpire();
}
