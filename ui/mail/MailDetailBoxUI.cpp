/*
 * Shows one mail in an overlay box and carries out its OK button. The links must be in place
 * before Apply runs, because Apply fills the attachment rows through them. Apply then rebuilds the
 * rows from the pool, writes the texts and, for a mail with limited storage, starts a countdown
 * that closes the box on expiry. OK closes the box first, then either requests the attachments or
 * reloads the mailbox from page 1.
 */
#include "ui/mail/MailDetailBoxUI.h"

#include "club/mail/MailBase.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tables/Utility.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/mail/MailBoxUI.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/overlay/ToastUI.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>

VESK_COMPONENT(MailDetailBoxUI, "MailDetailBoxUI", UIBase) {
    f.Field("frameUI", &MailDetailBoxUI::frameUI);
    f.Field("label_SendDate", &MailDetailBoxUI::label_SendDate);
    f.Field("label_StorageTime", &MailDetailBoxUI::label_StorageTime);
    f.Field("label_MailDesc", &MailDetailBoxUI::label_MailDesc);
    f.Field("label_OKBtn", &MailDetailBoxUI::label_OKBtn);
    f.Field("goRoot", &MailDetailBoxUI::goRoot);
    f.Field("element_Desc", &MailDetailBoxUI::element_Desc);
    f.Field("scrollRect", &MailDetailBoxUI::scrollRect);
    f.Field("layout_Content", &MailDetailBoxUI::layout_Content);
}

namespace {

constexpr int SendDateString = 1060106;
constexpr int StorageTimeString = 1060111;
constexpr int MailDetailUnlimitedString = 1060115;
constexpr int OKString = 1060116;
constexpr int CannotReceiveString = 1060118;

// The lambda runs during static initialization, so both handlers are registered by name before any
// box needs them; the bool exists only to trigger it.
[[maybe_unused]] const bool detailMethods = [] {
    Engine::Methods<MailDetailBoxUI>::Register("OnClickOK", &MailDetailBoxUI::OnClickOK);
    Engine::Methods<MailDetailBoxUI>::Register("OnClose", &MailDetailBoxUI::OnClose);
    return true;
}();

}  // namespace

MailDetailBoxUI* MailDetailBoxUI::Open(const std::shared_ptr<MailBase>& mail, const MailLinks& links) {
    auto* box = MainUI::ActiveUI<MailDetailBoxUI>(eUIRootType::Overlay, UI::MailDetailBoxUI,
                                                  UIResc("MailBoxUI", "MailDetailBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[MailDetailBoxUI] the box MailBoxUI/MailDetailBoxUI could not be opened");
        return nullptr;
    }
    box->links = links;
    box->Apply(mail);
    return box;
}

void MailDetailBoxUI::Close() {
    if (auto* box = MainUI::GetUI<MailDetailBoxUI>(UI::MailDetailBoxUI)) box->SetActive(false);
}

void MailDetailBoxUI::Init() {
    UIBase::Init();
    lstMailContent.clear();
    // The attachment row is the receipt box's: one look for a content everywhere.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("ItemUI", "MailContentUI"))) {
        goPool = Engine::Ref<GameObjectPool>(GameObjectPool::MakeComponent(gameObject(), templ, 5, 2));
    } else {
        // Without the template goPool is not set here, so SetItems stops before its first row and
        // the mail opens with its text alone.
        Engine::Debug::LogError("[MailDetailBoxUI] the attachment row ItemUI/MailContentUI is missing");
    }
    UIUtil::SetText(label_OKBtn.get(), OKString);
}

bool MailDetailBoxUI::Shuts() {
    SetActive(false);
    return true;
}

// A null mail leaves the box exactly as it was.
void MailDetailBoxUI::Apply(const std::shared_ptr<MailBase>& mail) {
    if (!mail) return;
    mBase = mail;
    // Must be set before SetItems, which passes it to every attachment row.
    isReceived = mail->isCanRemove;
    // The old countdown reads mBase, so it would carry on with the new mail. If that mail is
    // unlimited, the loop would end after its current wait and close the box.
    if (tick_) {
        StopCoroutine(tick_);
        tick_ = {};
    }
    if (scrollRect) scrollRect->ResetPosition();
    SetItems();
    // Without mailData the title is not written, and the description is empty unless the mail
    // carries its own text.
    const MailData* data = mail->mailData ? &*mail->mailData : nullptr;
    if (frameUI && data)
        frameUI->SetTitle(Manage::Utility::GetEllipsisString(Manage::Utility::GetString(data->titleStringID), ellipsisLength));
    const Engine::DateTime& sent = mail->wroteDate;
    UIUtil::SetText(label_SendDate.get(), SendDateString, sent.Year(), sent.Month(), sent.Day(), sent.Hour(), sent.Minute());
    ShowStorageTime();
    UIUtil::SetText(label_MailDesc.get(), mail->isCustomString() ? mail->customString
                                                                 : (data ? Manage::Utility::GetString(data->descStringID) : std::string()));
    // Unlimited mails are written here once, since ShowStorageTime and SetRemainTime both return
    // early for them.
    if (mail->isUnlimited)
        UIUtil::SetText(label_StorageTime.get(), StorageTimeString, Manage::Utility::GetString(MailDetailUnlimitedString));
    SetRemainTime();
}

void MailDetailBoxUI::SetItems() {
    // Rows go back to the pool before the list is cleared, because the list is what records which
    // rows are in use.
    for (const auto& row : lstMailContent)
        if (row && goPool) goPool->Delete(row.get());
    lstMailContent.clear();
    if (!mBase) return;
    for (const PackageContentInfo& content : mBase->lstPackageContent) {
        if (!goPool) break;
        Engine::GameObject* row = goPool->AddChild(goRoot.get());
        if (!row) continue;
        if (links.applyContent)
            links.applyContent(row, content, isReceived);
        else
            Engine::Debug::LogError("[MailDetailBoxUI] applyContent is not set; the attachment row stays empty");
        // Recorded even when nothing filled it, so the next SetItems still returns the row to the
        // pool.
        lstMailContent.emplace_back(row);
    }
    SetDescBoxSize();
}

void MailDetailBoxUI::SetDescBoxSize() {
    const bool any = mBase && mBase->contentCount() > 0;
    // One card among the attachments is enough to switch the layout: two plain items and a card
    // give a minimum height of 109 with padding 10 above and 25 below, while three plain items
    // give 140 and no padding above or below.
    const bool card = mBase && std::any_of(mBase->lstPackageContent.begin(), mBase->lstPackageContent.end(),
                                           [](const PackageContentInfo& c) { return c.isCard(); });
    UIUtil::SetActive(goRoot.get(), any);
    if (element_Desc) element_Desc->SetMinHeight(card ? 109.0f : 140.0f);
    if (layout_Content) {
        // Starts from the current padding so that only top and bottom change.
        Engine::RectOffset padding = layout_Content->padding();
        padding.top = card ? 10 : 0;
        padding.bottom = card ? 25 : 0;
        layout_Content->SetPadding(padding);
    }
}

void MailDetailBoxUI::ShowStorageTime() {
    if (!mBase || mBase->isUnlimited) return;
    UIUtil::SetText(label_StorageTime.get(), StorageTimeString, Manage::Utility::ToExpireTimerString_Remain(mBase->expireTimer));
}

void MailDetailBoxUI::SetRemainTime() {
    if (!mBase || mBase->isUnlimited) return;
    ShowStorageTime();
    // A mail that has already expired closes the box at once, without starting a countdown.
    if (mBase->expireTimer.isExpire()) {
        SetActive(false);
        return;
    }
    // Starts a countdown only on an active object and never beside one still running, so repeated
    // calls are harmless.
    if (!gameObject()->activeInHierarchy() || (tick_ && tick_.isRunning())) return;
    tick_ = StartCoroutine(Tick());
}

Engine::Task MailDetailBoxUI::Tick() {
    // Expiry is tested once per wait: with 2.5 seconds left, the text is rewritten after about 1,
    // 2 and 3 seconds, and the box closes after the third.
    while (mBase && !mBase->isUnlimited && !mBase->expireTimer.isExpire()) {
        co_await Engine::WaitForSeconds(1.0f);
        ShowStorageTime();
    }
    // The mail ran out while shown: it can no longer be received.
    SetActive(false);
}

void MailDetailBoxUI::OnClickOK() {
    // The local pointer keeps this mail alive and unchanged for the rest of the handler, whatever
    // closing the box does to mBase.
    const std::shared_ptr<MailBase> mail = mBase;
    SetActive(false);
    if (!mail || mail->isCanRemove) return;
    if (mail->contentCount() > 0) {
        // Validity is checked at the click, as the mail may have changed state while it was being
        // read.
        if (!mail->isValid()) {
            ToastUI::Active(CannotReceiveString);
            return;
        }
        if (!links.sendRecv) {
            Engine::Debug::LogError("[MailDetailBoxUI] sendRecv is not set; the mail is not received");
            return;
        }
        links.sendRecv({mail->mailUID});
        MailBoxUI::UpdateButtonState();
        return;
    }
    // This overload reloads with the links the mailbox was opened with, not with this box's copy.
    MailBoxUI::OpenBox(1);
    MailBoxUI::UpdateButtonState();
}
