#include "core/bindings/MailPackets.h"

#include "club/mail/MailBase.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "ui/items/MailContentUI.h"

namespace {
using Net::PROTOCOL_TYPE;
constexpr PROTOCOL_TYPE answers[] = {PROTOCOL_TYPE::A_MAIL_LIST, PROTOCOL_TYPE::A_MAIL_VIEW, PROTOCOL_TYPE::A_MAIL_RECV,
                                     PROTOCOL_TYPE::A_MAIL_REMOVE};
}  // namespace

MailLinks MailPackets::Make() {
    using Net::GProtocol;
    using Net::PacketHandler;
    MailLinks links;
    links.sendList = [](int page) { return GProtocol::OnSend_R_MAIL_LIST(page).isOK(); };
    links.sendView = [](std::int64_t uid) { return GProtocol::OnSend_R_MAIL_VIEW(uid).isOK(); };
    links.sendRecv = [](const std::vector<std::int64_t>& uids) { return GProtocol::OnSend_R_MAIL_RECV(uids).isOK(); };
    links.sendRemove = [] { return GProtocol::OnSend_R_MAIL_REMOVE().isOK(); };
    links.registList = [](UI ui, std::function<void()> onList) {
        PacketHandler::PacketRegist(PROTOCOL_TYPE::A_MAIL_LIST, ui, std::move(onList));
    };
    links.registView = [](UI ui, std::function<void(std::shared_ptr<MailBase>)> onView) {
        PacketHandler::PacketRegist<MailBase>(PROTOCOL_TYPE::A_MAIL_VIEW, ui, std::move(onView));
    };
    links.registRecv = [](UI ui, std::function<void(std::shared_ptr<MailLinks::Contents>)> onRecv) {
        PacketHandler::PacketRegist<MailLinks::Contents>(PROTOCOL_TYPE::A_MAIL_RECV, ui, std::move(onRecv));
    };
    links.registRemove = [](UI ui, std::function<void()> onRemove) {
        PacketHandler::PacketRegist(PROTOCOL_TYPE::A_MAIL_REMOVE, ui, std::move(onRemove));
    };
    links.clearRegist = [](UI ui) {
        for (const PROTOCOL_TYPE answer : answers) PacketHandler::PacketDelete(answer, ui);
    };
    links.applyContent = [](Engine::GameObject* row, const PackageContentInfo& content, bool received) {
        if (MailContentUI* shown = row ? row->GetComponent<MailContentUI>() : nullptr) {
            shown->Apply(&content, received);
        } else {
            Engine::Debug::LogError("[MailPackets] the attachment row has no MailContentUI");
        }
    };
    return links;
}

MailBoxUI* MailPackets::Open(int pageNo) { return MailBoxUI::OpenBox(Make(), pageNo); }
