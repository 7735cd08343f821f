/*
 * Sends a fixed list of mails to a new club through GameService::SendMail, in list order, and
 * marks the last one as already received. A mail's storage time comes from the sample or, when
 * that is negative, from the design tables.
 */
#include "devserver/SampleMailbox.h"

#include "devserver/GameService.h"
#include "devserver/Store.h"

#include <vector>

namespace DevServer {
namespace {

constexpr int GoldContent = 1;
constexpr int CardContent = 4;
constexpr int ItemContent = 5;

struct SampleMail {
    int mailTID;
    const char* text;
    std::vector<ServerTables::Content> contents;
    int seconds;  // below 0: the kind's own storage time
    bool received;
};

}  // namespace

void SampleMailbox::Seed(Store& store, const ServerTables& tables, std::int64_t userKey) {
    // An empty player table gives card id 0 instead of a failure; the mail with the card
    // attachment is still sent.
    const int card = tables.players().empty() ? 0 : tables.players().begin()->first;
    // Oldest first: the list shows the newest at the top.
    const std::vector<SampleMail> mails = {
        {1, "", {{ItemContent, 101, 1}, {ItemContent, 201, 3}}, -1, false},
        {3, "", {{GoldContent, 1, 1000}}, -1, false},  // a notice kind, kept without limit
        {1, "", {{CardContent, card, 1}, {GoldContent, 1, 500}}, -1, false},
        {2, "", {{ItemContent, 201, 2}}, -1, false},
        {4, "", {{ItemContent, 301, 1}}, -1, false},
        {2, "", {{ItemContent, 101, 1}}, ExpiringSeconds, false},
        {3, "Welcome to the sample club.", {}, -1, false},
        {1, "", {{GoldContent, 1, 100}}, -1, true},
    };
    for (const SampleMail& sample : mails) {
        ServerTables::Mail mail{sample.mailTID, sample.text, sample.contents};
        const int seconds = sample.seconds >= 0 ? sample.seconds : tables.MailSeconds(sample.mailTID).value_or(-1);
        GameService::SendMail(store, userKey, mail, seconds);
        // The mail just sent is found as the club's highest mail_uid, so the update has to run
        // before the next SendMail.
        if (sample.received)
            store.Prepare("UPDATE mailbox SET received = 1 WHERE mail_uid = (SELECT MAX(mail_uid) FROM mailbox WHERE user_key = ?1)")
                .Bind(1, userKey)
                .Run();
    }
}

}  // namespace DevServer
