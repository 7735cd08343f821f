/*
 * Asks for mail pages, opens single mails, collects their contents and clears the list. The sends
 * change nothing locally; the answers drive the state. A list answer puts MailBase entries into
 * the MailManager, a view answer finds one of them by uid and fills in its details, and a receive
 * answer marks mails removable while adding their contents to the cards and items held. A mail
 * therefore has to be listed before a view can fill it.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/MailBodies.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "club/items/PackageContentInfo.h"
#include "club/mail/MailBase.h"
#include "club/mail/MailManager.h"
#include "engine/platform/DateTime.h"

namespace Net {

namespace {

// Anything whose kind is not Card is treated as an item, the same split the receive handler makes
// when it grants the contents.
PackageContentInfo ToPackage(const Body::ContentEntry& entry) {
    return PackageContentInfo(entry.kind == Body::ContentEntry::Card ? PackageContentType::PlayerCard : PackageContentType::Item,
                              entry.contentID, entry.count);
}

// A received card joins its copies, or comes new with its first skill.
void ReceiveMailCard(std::int32_t cardID, std::int32_t count) {
    if (const auto held = CardManager::Inst().FindCard2CardID(cardID)) {
        // count is the number of copies received: a card held once that arrives with count 2 ends
        // at 3, while a new card starts at 2.
        held->playerCount += count;
        return;
    }
    const auto card = CardManager::Inst().BuildCard(cardID);
    // An id no card can be built for grants nothing, though the caller still lists it among the
    // contents.
    if (!card) return;
    card->playerCount = count;
    if (card->playerSkill()) card->playerSkill()->AddSkill(0, 1);
    card->createData = Engine::DateTime::UtcNow();
}

}  // namespace

Result GProtocol::OnSend_R_MAIL_LIST(std::int32_t pageNo) { return Send(Body::R_MAIL_LIST{.pageNo = pageNo}); }

Result GProtocol::OnSend_R_MAIL_VIEW(std::int64_t mailUID) { return Send(Body::R_MAIL_VIEW{.mailUID = mailUID}); }

Result GProtocol::OnSend_R_MAIL_RECV(const std::vector<std::int64_t>& mailUIDs) {
    return Send(Body::R_MAIL_RECV{.mailUIDs = mailUIDs});
}

Result GProtocol::OnSend_R_MAIL_REMOVE() { return Send(Body::R_MAIL_REMOVE{}); }

Result GProtocol::OnRecv_A_MAIL_LIST(PacketRead& reader, int& addCount, int& pageNo) {
    Body::A_MAIL_LIST answer;
    const Result result = Recv(reader, {}, answer);
    pageNo = answer.pageNo;
    // Counts the entries of this answer, whether or not the MailManager knew some of them before.
    addCount = static_cast<int>(answer.mails.size());
    for (const Body::MailEntry& mail : answer.mails) {
        MailManager::Inst().AddMailBase(std::make_shared<MailBase>(mail.mailUID, mail.mailTID, mail.attached != 0,
                                                                   mail.canRemove != 0, mail.unlimited != 0,
                                                                   mail.remainSeconds));
    }
    return result;
}

Result GProtocol::OnRecv_A_MAIL_VIEW(PacketRead& reader, std::shared_ptr<MailBase>& mailBase) {
    Body::A_MAIL_VIEW answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    const auto mail = MailManager::Inst().GetMailBase(answer.mailUID);
    // The result is OK here although mailBase was not set, so callers must test the pointer as
    // well as the result.
    if (!mail) return result;
    mailBase = mail;
    // An answer without contents keeps those the mail already has instead of wiping them.
    if (!answer.contents.empty()) {
        std::vector<PackageContentInfo> contents;
        for (const Body::ContentEntry& entry : answer.contents) contents.push_back(ToPackage(entry));
        mail->SetPackageContents(contents);
    }
    mail->SetCustomString(answer.custom);
    mail->SetWroteDate(answer.wroteDate);
    return result;
}

Result GProtocol::OnRecv_A_MAIL_RECV(PacketRead& reader, std::shared_ptr<std::vector<PackageContentInfo>>& lstPackage) {
    Body::A_MAIL_RECV answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    for (const std::int64_t uid : answer.mailUIDs) {
        // Collecting does not take the mail off the list, it only makes it removable. A uid not in
        // the list is skipped, and the contents below are granted all the same, since they come
        // from the answer and not from the local mails.
        if (const auto mail = MailManager::Inst().GetMailBase(uid)) mail->SetCanRemove();
    }
    // Built aside and handed over at the end, so a failed answer leaves the caller's list as it
    // was.
    auto gathered = std::make_shared<std::vector<PackageContentInfo>>();
    for (const Body::ContentEntry& entry : answer.contents) {
        if (entry.kind == Body::ContentEntry::Card) {
            ReceiveMailCard(entry.contentID, entry.count);
        } else {
            ItemManager::Inst().AddCount(entry.contentID, entry.count);
        }
        const PackageContentInfo line = ToPackage(entry);
        AddPackageContent(*gathered, line.type, line.contentID, line.contentCount);
    }
    lstPackage = std::move(gathered);
    return result;
}

Result GProtocol::OnRecv_A_MAIL_REMOVE(PacketRead& reader) {
    Body::A_MAIL_REMOVE answer;
    const Result result = Recv(reader, {}, answer);
    // The answer names no mails to this code: the local list is reset as a whole, and only when
    // the server agreed.
    if (result.isOK()) MailManager::Inst().ResetMailBaseList();
    return result;
}

}  // namespace Net
