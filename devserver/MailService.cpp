/*
 * Answers the four mailbox requests and stores new mails. A mail is one mailbox row plus its
 * attachments in mail_contents, joined by mail_uid: SendMail writes both, listing and viewing read
 * them, receiving pays the attachments out and sets the received flag, and removing deletes the
 * rows. A mail's end is tested whenever it is looked up, so nothing has to run when it passes.
 * Handlers that change data finish their checks before the first write.
 */
#include "devserver/GameService.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/MailBodies.h"

#include <algorithm>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

constexpr int PageSize = 10;
// Limit on the attachments of one receive request, summed over all the mails it names.
constexpr std::size_t MaxContents = 255;


// A mail still in the box: not removed and not past its end.
constexpr const char* Kept = "user_key = ?1 AND (ends_at = 0 OR ends_at > ?2)";

// Sorted by seq, so attachments come back in the order SendMail stored them.
std::vector<ServerTables::Content> Contents(const Store& store, std::int64_t mailUID) {
    Statement query = store.Prepare("SELECT kind, content_id, count FROM mail_contents WHERE mail_uid = ?1 ORDER BY seq");
    query.Bind(1, mailUID);
    std::vector<ServerTables::Content> contents;
    while (query.Step())
        contents.push_back({static_cast<int>(query.Int(0)), static_cast<int>(query.Int(1)), static_cast<int>(query.Int(2))});
    return contents;
}

std::vector<Body::ContentEntry> Entries(const std::vector<ServerTables::Content>& contents) {
    std::vector<Body::ContentEntry> entries;
    for (const ServerTables::Content& c : contents)
        entries.push_back({.kind = static_cast<std::uint8_t>(c.kind), .contentID = c.id, .count = c.count});
    return entries;
}

void List(HandlerCall& call) {
    const std::int32_t page = call.Read<Body::R_MAIL_LIST>().pageNo;
    // Without a club or a page the list goes out empty.
    const std::int64_t userKey = page >= 1 ? ClubUserOrNone(call) : 0;
    Statement total = call.store.Prepare(std::string("SELECT COUNT(*) FROM mailbox WHERE ") + Kept);
    total.Bind(1, userKey).Bind(2, ClubStore::Now());
    // COUNT gives one row even for an empty box, so the result needs no test. The statement stays
    // on that row until the answer reads it below.
    total.Step();
    Statement mails = call.store.Prepare(
        std::string("SELECT mail_uid, mail_tid, received, ends_at, (SELECT COUNT(*) FROM mail_contents c WHERE c.mail_uid = m.mail_uid)"
                    " FROM mailbox m WHERE ") +
        Kept + " ORDER BY mail_uid DESC LIMIT ?3 OFFSET ?4");
    // Page 3 skips (3 - 1) * 10 = 20 mails and shows the 21st to 30th newest. The max keeps the
    // offset from going negative for a page below 1, and the cast comes before the multiplication
    // so that a huge page number cannot overflow an int.
    mails.Bind(1, userKey).Bind(2, ClubStore::Now()).Bind(3, PageSize).Bind(4, static_cast<std::int64_t>(std::max(page, 1) - 1) * PageSize);
    // No result byte: the page is the answer.
    Body::A_MAIL_LIST answer{.pageNo = page, .total = static_cast<std::int32_t>(total.Int(0)), .mails = {}};
    while (mails.Step()) {
        const bool received = mails.Int(2) != 0;
        // Attachments count only until they are received. A mail that still has some cannot be
        // removed, which is the same condition Remove applies in SQL.
        const bool attached = mails.Int(4) > 0 && !received;
        // An ends_at of 0 means the mail never runs out, so no remaining time is worked out for
        // it.
        const bool unlimited = mails.Int(3) == 0;
        answer.mails.push_back({.mailUID = mails.Int(0),
                                .mailTID = static_cast<std::int32_t>(mails.Int(1)),
                                .canRemove = static_cast<std::uint8_t>(attached ? 0 : 1),
                                .attached = static_cast<std::uint8_t>(attached ? 1 : 0),
                                .unlimited = static_cast<std::uint8_t>(unlimited ? 1 : 0),
                                .remainSeconds = unlimited ? 0 : ClubStore::Remaining(mails.Int(3))});
    }
    call.Send(answer);
}

// The account is part of the condition, so a mail of another account is treated like one that does
// not exist. The received flag is written only when the result is true.
bool Held(const Store& store, std::int64_t userKey, std::int64_t mailUID, bool* received = nullptr) {
    Statement query = store.Prepare(std::string("SELECT received FROM mailbox WHERE ") + Kept + " AND mail_uid = ?3");
    query.Bind(1, userKey).Bind(2, ClubStore::Now()).Bind(3, mailUID);
    if (!query.Step()) return false;
    if (received) *received = query.Int(0) != 0;
    return true;
}

void View(HandlerCall& call) {
    const std::int64_t uid = call.Read<Body::R_MAIL_VIEW>().mailUID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!Held(call.store, userKey, uid)) return call.Fail(Invalid());
    // Selecting by mail_uid alone is enough here, because Held has just confirmed the owner and
    // the end; the row therefore exists and Step needs no test.
    Statement mail = call.store.Prepare("SELECT sent, custom FROM mailbox WHERE mail_uid = ?1");
    mail.Bind(1, uid);
    mail.Step();
    call.Send(Body::A_MAIL_VIEW{
        .mailUID = uid, .wroteDate = mail.Real(0), .custom = mail.Text(1), .contents = Entries(Contents(call.store, uid))});
}

// Takes a copy, so sorting does not disturb the order the caller pays and answers in. For 5, 2, 5
// the sorted 2, 5, 5 puts the repeat side by side.
bool NamesAMailTwice(std::vector<std::int64_t> uids) {
    std::sort(uids.begin(), uids.end());
    return std::adjacent_find(uids.begin(), uids.end()) != uids.end();
}

// Every named mail must still be held by the account with its attachments, each named once (a
// repeat would be paid once per repeat); then all are taken together.
void Receive(HandlerCall& call) {
    const std::vector<std::int64_t> uids = call.Read<Body::R_MAIL_RECV>().mailUIDs;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (uids.empty() || NamesAMailTwice(uids)) return call.Fail(Invalid());
    std::vector<ServerTables::Content> gained;
    for (std::int64_t uid : uids) {
        bool received = false;
        // A refusal at any mail leaves everything unpaid, since this loop only collects.
        if (!Held(call.store, userKey, uid, &received) || received) return call.Fail(Invalid());
        const auto contents = Contents(call.store, uid);
        gained.insert(gained.end(), contents.begin(), contents.end());
    }
    // Checked on the sum: two mails of 200 attachments each are refused together, though either
    // would pass alone.
    if (gained.size() > MaxContents) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    for (const ServerTables::Content& content : gained) club.Give(content);
    for (std::int64_t uid : uids) {
        // Once set, the flag makes a second request for the same mail fail in the loop above.
        call.store.Prepare("UPDATE mailbox SET received = 1 WHERE user_key = ?1 AND mail_uid = ?2").Bind(1, userKey).Bind(2, uid).Run();
    }
    call.Send(Body::A_MAIL_RECV{.mailUIDs = uids, .contents = Entries(gained)});
}

// Removes the mails already read: received, or without attachments.
void Remove(HandlerCall& call) {
    call.Read<Body::R_MAIL_REMOVE>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // The end of a mail plays no part, so one past its end goes too if it was received or is
    // empty. The inner query refers to the table as mailbox, so both statements must use it
    // without an alias.
    const char* read = "user_key = ?1 AND (received = 1 OR NOT EXISTS (SELECT 1 FROM mail_contents c WHERE c.mail_uid = mailbox.mail_uid))";
    // Attachments go first, because they are found through the mailbox rows. A received mail still
    // matches afterwards by its flag, so the second statement deletes the same mails.
    call.store.Prepare(std::string("DELETE FROM mail_contents WHERE mail_uid IN (SELECT mail_uid FROM mailbox WHERE ") + read + ")")
        .Bind(1, userKey)
        .Run();
    call.store.Prepare(std::string("DELETE FROM mailbox WHERE ") + read).Bind(1, userKey).Run();
    call.Send(Body::A_MAIL_REMOVE{});
}

}  // namespace

// Negative seconds store 0, a mail without end; 3600 ends it an hour from now. With 0 the end
// equals the current time, and since the box shows only later ends, the mail is never listed.
void GameService::SendMail(Store& store, std::int64_t userKey, const ServerTables::Mail& mail, int seconds) {
    store.Prepare("INSERT INTO mailbox (user_key, mail_tid, custom, sent, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, mail.mailTID)
        .Bind(3, mail.text)
        .BindReal(4, ClubStore::OADateNow())
        .Bind(5, seconds < 0 ? 0 : ClubStore::Now() + seconds)
        .Run();
    // Must be read before the attachments are inserted, as each insert moves last_insert_rowid on.
    Statement last = store.Prepare("SELECT last_insert_rowid()");
    last.Step();
    const std::int64_t uid = last.Int(0);
    for (std::size_t seq = 0; seq < mail.contents.size(); ++seq) {
        const ServerTables::Content& c = mail.contents[seq];
        store.Prepare("INSERT INTO mail_contents (mail_uid, seq, kind, content_id, count) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, uid)
            .Bind(2, static_cast<std::int64_t>(seq))
            .Bind(3, c.kind)
            .Bind(4, c.id)
            .Bind(5, c.count)
            .Run();
    }
}

void GameService::RegisterMail(HandlerRegistry& registry, const GameServiceParts&) {
    registry.Add(Number(PROTOCOL_TYPE::R_MAIL_LIST), [](HandlerCall& call) { List(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_MAIL_VIEW), [](HandlerCall& call) { View(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_MAIL_RECV), [](HandlerCall& call) { Receive(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_MAIL_REMOVE), [](HandlerCall& call) { Remove(call); });
}

}  // namespace DevServer
