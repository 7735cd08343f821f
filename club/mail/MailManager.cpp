/*
 * Keeps the fetched mails in lstBase, a list that exists once Initialize has run; until then
 * adding fails, lookup finds nothing and removal does nothing. Adding looks the id up first, which
 * keeps ids unique and lets removal by id stop at the first match.
 */
#include "club/mail/MailManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

#include <algorithm>

std::shared_ptr<MailBase> MailManager::AddMailBase(std::int64_t mailUID, int mailTID, bool isAttachItem,
                                                   bool isCanRemove, bool isUnlimited, int expireSec) {
    if (mailUID < 0) return nullptr;
    auto mail = std::make_shared<MailBase>(mailUID, mailTID, isAttachItem, isCanRemove, isUnlimited, expireSec);
    AddMailBase(mail);
    return mail;
}

bool MailManager::AddMailBase(std::shared_ptr<MailBase> mail) {
    if (!mail) return false;
    if (!lstBase) {
        Engine::Debug::LogError(Text::Format("[Mail] mail({0}) arrived before the mailbox was made", mail->mailUID));
        return false;
    }
    if (GetMailBase(mail->mailUID)) return false;
    // The pointer is moved away here, so the null test, the log and the id check have to come
    // before it.
    lstBase->push_back(std::move(mail));
    return true;
}

std::shared_ptr<MailBase> MailManager::GetMailBase(std::int64_t mailUID) const {
    if (!lstBase) return nullptr;
    const auto found = std::find_if(lstBase->begin(), lstBase->end(),
                                    [mailUID](const std::shared_ptr<MailBase>& m) { return m->mailUID == mailUID; });
    return found != lstBase->end() ? *found : nullptr;
}

void MailManager::RemoveMailBase(std::int64_t mailUID) {
    if (!lstBase) return;
    const auto found = std::find_if(lstBase->begin(), lstBase->end(),
                                    [mailUID](const std::shared_ptr<MailBase>& m) { return m->mailUID == mailUID; });
    if (found != lstBase->end()) lstBase->erase(found);
}

void MailManager::RemoveMailBase(const std::shared_ptr<MailBase>& mail) {
    if (!lstBase || !mail) return;
    // Matches the pointer, not the id: a different record with the same mailUID leaves the held
    // one in place.
    std::erase(*lstBase, mail);
}
