#pragma once

#include "base/Singleton.h"
#include "club/mail/MailBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The fetched page of the account's mails, in arrival order and unique by mail id. The server
// owns the mails; the answers fill this list and the mail screens read it.
class MailManager : public Singleton<MailManager> {
public:
    using MailList = std::vector<std::shared_ptr<MailBase>>;

    void Initialize() { lstBase.emplace(); }
    void Destroy() {
        if (lstBase) lstBase->clear();
    }

    // Null, and nothing added, for a negative id. A repeated id keeps the held mail and answers
    // the built record all the same.
    std::shared_ptr<MailBase> AddMailBase(std::int64_t mailUID, int mailTID, bool isAttachItem, bool isCanRemove,
                                          bool isUnlimited, int expireSec);
    // False for none, a repeated id, or a mailbox not initialised (logged).
    bool AddMailBase(std::shared_ptr<MailBase> mail);
    std::shared_ptr<MailBase> GetMailBase(std::int64_t mailUID) const;
    void RemoveMailBase(std::int64_t mailUID);
    void RemoveMailBase(const std::shared_ptr<MailBase>& mail);
    void ResetMailBaseList() {
        if (lstBase) lstBase->clear();
    }

    int count() const { return lstBase ? static_cast<int>(lstBase->size()) : 0; }
    bool isValid() const { return count() > 0; }

    std::optional<MailList> lstBase;

protected:
    MailManager() = default;
};
