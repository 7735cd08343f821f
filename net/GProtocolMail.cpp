/*
 * Requests, lists, opens, collects and removes mail. The list answer creates the mail records, and
 * the view answer later fills in text, date and contents on the record with the same uid.
 * Collecting is where holdings change: each attachment is added to the cards or items, and a
 * combined list is returned to the caller. Attachments arrive as a kind, an id and a count, and
 * the kind alone decides between card and item.
 */
#include "net/GProtocol.h"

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

// The one content kind treated as a card; every other value is handled as an item, both in the
// list shown and in the holdings.
constexpr std::uint8_t CardContent = 4;

PackageContentInfo ToPackage(const ContentEntry& entry) {
    return PackageContentInfo(entry.kind == CardContent ? PackageContentType::PlayerCard : PackageContentType::Item,
                              entry.contentID, entry.count);
}

// A received card joins its copies, or comes new with its first skill.
void ReceiveCard(std::int32_t cardID, std::int32_t count) {
    if (const auto held = CardManager::Inst().FindCard2CardID(cardID)) {
        // The count is what was received, so it is added: 2 held and 3 in the mail make 5. The
        // skills and date of the held card stay as they are.
        held->playerCount += count;
        return;
    }
    const auto card = CardManager::Inst().BuildCard(cardID);
    if (!card) return;
    card->playerCount = count;
    if (card->playerSkill()) card->playerSkill()->AddSkill(0, 1);
    card->createData = Engine::DateTime::UtcNow();
}

}  // namespace

Result GProtocol::OnSend_R_MAIL_LIST(std::int32_t pageNo) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_MAIL_LIST), {}, [&](PacketWriter& writer) { writer.Serialize(pageNo); });
}

Result GProtocol::OnSend_R_MAIL_VIEW(std::int64_t mailUID) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_MAIL_VIEW), {}, [&](PacketWriter& writer) { writer.Serialize(mailUID); });
}

Result GProtocol::OnSend_R_MAIL_RECV(const std::vector<std::int64_t>& mailUIDs) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_MAIL_RECV), {mailUIDs.size()}, [&](PacketWriter& writer) {
        WriteList(writer, mailUIDs, [](PacketWriter& w, std::int64_t uid) { w.Serialize(uid); });
    });
}

Result GProtocol::OnSend_R_MAIL_REMOVE() { return Send(SendSpec::Game(PROTOCOL_TYPE::R_MAIL_REMOVE), {}, {}); }

Result GProtocol::OnRecv_A_MAIL_LIST(PacketRead& reader, int& addCount, int& pageNo) {
    // This answer has no result byte. Reading one would take the first byte of the page number and
    // shift everything after it.
    return Recv(reader, {.resultByte = false}, [&](PacketRead& r) {
        pageNo = r.ReadInt32();
        r.ReadInt32();
        // Tells the caller how many mails this page brought, which can be 0.
        addCount = ReadCount(r);
        for (int i = 0; i < addCount; ++i) {
            const std::int64_t uid = r.ReadInt64();
            const std::int32_t tid = r.ReadInt32();
            const bool canRemove = r.ReadByte() != 0;
            const bool attach = r.ReadByte() != 0;
            const bool unlimited = r.ReadByte() != 0;
            const std::int32_t seconds = r.ReadInt32();
            // The constructor takes attach before canRemove, while the wire sends canRemove first.
            // Both are bool, so swapping them would still compile.
            MailManager::Inst().AddMailBase(std::make_shared<MailBase>(uid, tid, attach, canRemove, unlimited, seconds));
        }
    });
}

Result GProtocol::OnRecv_A_MAIL_VIEW(PacketRead& reader, std::shared_ptr<MailBase>& mailBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int64_t uid = r.ReadInt64();
        const double wrote = r.ReadDouble();
        const std::string custom = r.ReadString();
        std::vector<PackageContentInfo> contents;
        for (const ContentEntry& entry : ReadList(r, ReadContent)) contents.push_back(ToPackage(entry));
        const auto mail = MailManager::Inst().GetMailBase(uid);
        // Checked after all fields are read. For an unknown uid the caller's mailBase is left as
        // it was.
        if (!mail) return;
        mailBase = mail;
        // An empty list does not wipe contents the mail already has.
        if (!contents.empty()) mail->SetPackageContents(contents);
        mail->SetCustomString(custom);
        mail->SetWroteDate(wrote);
    });
}

Result GProtocol::OnRecv_A_MAIL_RECV(PacketRead& reader, std::shared_ptr<std::vector<PackageContentInfo>>& lstPackage) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::uint8_t mails = ReadCount(r);
        for (std::uint8_t i = 0; i < mails; ++i) {
            // The uid is read inside the condition, so it is consumed even when no such mail is
            // listed.
            if (const auto mail = MailManager::Inst().GetMailBase(r.ReadInt64())) mail->SetCanRemove();
        }
        const auto contents = ReadList(r, ReadContent);
        auto gathered = std::make_shared<std::vector<PackageContentInfo>>();
        for (const ContentEntry& entry : contents) {
            if (entry.kind == CardContent) {
                ReceiveCard(entry.contentID, entry.count);
            } else {
                ItemManager::Inst().AddCount(entry.contentID, entry.count);
            }
            // Each entry counts twice: above for the holdings, here for the list given to the
            // caller.
            const PackageContentInfo line = ToPackage(entry);
            AddPackageContent(*gathered, line.type, line.contentID, line.contentCount);
        }
        // Handed over when complete, so the caller never sees a half-filled list; with no
        // attachments it is empty but not null.
        lstPackage = std::move(gathered);
    });
}

Result GProtocol::OnRecv_A_MAIL_REMOVE(PacketRead& reader) {
    // Nothing is read from the answer to tell which mails went, so the list is reset as a whole.
    return Recv(reader, {}, [](PacketRead&) { MailManager::Inst().ResetMailBaseList(); });
}

}  // namespace Net
