/*
 * Builds the mailbox's links: four requests that hand back isOK() of the send, answer pages on the
 * shared source, and a hook that fills attachment rows. Open makes a fresh set for each call.
 */
#include "core/bindings/MailPackets.h"

#include "club/mail/MailBase.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"
#include "ui/items/MailContentUI.h"

MailLinks MailPackets::Make() {
    using Net::GProtocol;
    MailLinks links;
    links.sendList = [](int page) { return GProtocol::OnSend_R_MAIL_LIST(page).isOK(); };
    links.sendView = [](std::int64_t uid) { return GProtocol::OnSend_R_MAIL_VIEW(uid).isOK(); };
    links.sendRecv = [](const std::vector<std::int64_t>& uids) { return GProtocol::OnSend_R_MAIL_RECV(uids).isOK(); };
    links.sendRemove = [] { return GProtocol::OnSend_R_MAIL_REMOVE().isOK(); };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::MailBoxUI);
    links.applyContent = [](Engine::GameObject* row, const PackageContentInfo& content, bool received) {
        // A null row and a row without the component both end in the error log. Content is passed
        // by address, from a reference, so Apply never gets null here.
        if (MailContentUI* shown = row ? row->GetComponent<MailContentUI>() : nullptr) {
            shown->Apply(&content, received);
        } else {
            Engine::Debug::LogError("[MailPackets] the attachment row has no MailContentUI");
        }
    };
    return links;
}

MailBoxUI* MailPackets::Open(int pageNo) { return MailBoxUI::OpenBox(Make(), pageNo); }
