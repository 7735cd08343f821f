/*
 * Drives the mailbox: a paged, recycling list of mails, with buttons to receive several at once
 * and to delete those already read. OpenBox hands over the links and requests a page; the answer
 * returns to OnList, which rebuilds the list for page 1 or extends it for a later page, then works
 * out the buttons. Reaching the last mail asks for the next page, held to one request at a time by
 * isWaitRefresh. Rows take their callbacks from the list at each fill and count down their own
 * expiry, telling the box when a mail runs out. Receiving and deleting both end by reloading page
 * 1.
 */
#include "ui/mail/MailBoxUI.h"

#include "club/mail/MailBase.h"
#include "club/mail/MailManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/RectTransform.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/mail/MailDetailBoxUI.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>

VESK_COMPONENT(MailListItemUI, "MailListItemUI", UIBase) {
    f.Field("button_SetState", &MailListItemUI::button_SetState);
    f.Field("label_mailTitle", &MailListItemUI::label_mailTitle);
    f.Field("label_RemainTime", &MailListItemUI::label_RemainTime);
    f.Field("label_OpenButton", &MailListItemUI::label_OpenButton);
    f.Field("spriteAtlas_ItemIcon", &MailListItemUI::spriteAtlas_ItemIcon);
    f.Field("spriteAtlas_NoticeTag", &MailListItemUI::spriteAtlas_NoticeTag);
    f.Field("spriteAtlas_OpenPost", &MailListItemUI::spriteAtlas_OpenPost);
    f.Field("spriteAtlas_OpenPostGray", &MailListItemUI::spriteAtlas_OpenPostGray);
    f.Field("spriteAtlas_TagIcon", &MailListItemUI::spriteAtlas_TagIcon);
}

VESK_COMPONENT(MailBoxListUI, "MailBoxListUI", UIBase) {
    f.Field("uiScrollRect", &MailBoxListUI::uiScrollRect);
    f.Field("infiniteScroll", &MailBoxListUI::infiniteScroll);
}

VESK_COMPONENT(MailBoxUI, "MailBoxUI", UIBase) {
    f.Field("uiMailBoxList", &MailBoxUI::uiMailBoxList);
    f.Field("label_Notice", &MailBoxUI::label_Notice);
    f.Field("label_NoMail", &MailBoxUI::label_NoMail);
    f.Field("label_RemoveReadPost", &MailBoxUI::label_RemoveReadPost);
    f.Field("label_BundleReceive", &MailBoxUI::label_BundleReceive);
    f.Field("button_RemoveReadPost", &MailBoxUI::button_RemoveReadPost);
    f.Field("button_BundleReceive", &MailBoxUI::button_BundleReceive);
}

namespace {

constexpr int NoticeString = 1060102;
constexpr int RemoveReadString = 1060103;
constexpr int BundleReceiveString = 1060104;
constexpr int NoMailString = 1060105;
constexpr int RemovedString = 1060110;
constexpr int MailListUnlimitedString = 1060115;
constexpr int CannotOpenString = 1060118;
constexpr int OpenButtonString = 1001001;
constexpr int UnlimitedColor = 12;
constexpr int RedColor = 6;
constexpr int NormalColor = 99;

[[maybe_unused]] const bool mailMethods = [] {
    Engine::Methods<MailListItemUI>::Register("OnClickOpenMail", &MailListItemUI::OnClickOpenMail);
    Engine::Methods<MailBoxUI>::Register("OnClickRemoveReadMails", &MailBoxUI::OnClickRemoveReadMails);
    Engine::Methods<MailBoxUI>::Register("OnClickBundleReceive", &MailBoxUI::OnClickBundleReceive);
    Engine::Methods<MailBoxUI>::Register("OnClose", &MailBoxUI::OnClose);
    return true;
}();

void EnableButton(const Engine::Ref<Vesk::UI::UIButton>& button, bool value) {
    if (button) UIUtil::SetButtonEnabled(button.get(), value);
}

// The manager may have no list yet. The shared empty one stands in for it, so callers can take a
// reference without a null test.
const std::vector<std::shared_ptr<MailBase>>& Mails() {
    static const std::vector<std::shared_ptr<MailBase>> none;
    const auto& list = MailManager::Inst().lstBase;
    return list ? *list : none;
}

}  // namespace

// ---- row -----------------------------------------------------------------------------------

void MailListItemUI::Apply(const std::shared_ptr<MailBase>& mail) {
    mBase = mail;
    // Rows are recycled, so a countdown may still be running for the previous mail. Left alone, it
    // would make SetRemainTime believe the new mail already has its timer.
    if (tick_) {
        StopCoroutine(tick_);
        tick_ = {};
    }
    // mBase is already replaced by now, so a tap on a row given a null mail does nothing, though
    // its old labels remain.
    if (!mail || !mail->mailData) return;
    const MailData& data = *mail->mailData;
    UIUtil::SetText(label_mailTitle.get(), Manage::Utility::GetEllipsisString(Manage::Utility::GetString(data.titleStringID), calcLength));
    UIUtil::SetText(label_OpenButton.get(), OpenButtonString);
    // isCanRemove selects the "off" artwork here, and further down the disabled button and the
    // grey open image, so the whole row changes look together.
    if (spriteAtlas_NoticeTag) spriteAtlas_NoticeTag->SetSpriteName(mail->isCanRemove ? data.offBG : data.onBG);
    if (spriteAtlas_TagIcon) spriteAtlas_TagIcon->SetSpriteName(mail->isCanRemove ? data.offIcon : data.onIcon);
    // Mail without a limit gets its fixed text here; SetRemainTime returns early for it and starts
    // no countdown.
    if (mail->isUnlimited && label_RemainTime) {
        UIUtil::SetText(label_RemainTime.get(), MailListUnlimitedString);
        UIUtil::SetColor(label_RemainTime.get(), UnlimitedColor);
    }
    if (spriteAtlas_ItemIcon) {
        UIUtil::SetActive(spriteAtlas_ItemIcon.get(), mail->isAttachItem);
        spriteAtlas_ItemIcon->UpdateState(mail->isCanRemove ? 2 : 0, true);
    }
    SetRemainTime();
    EnableButton(button_SetState, !mail->isCanRemove);
    UIUtil::SetActive(spriteAtlas_OpenPost.get(), !mail->isCanRemove);
    UIUtil::SetActive(spriteAtlas_OpenPostGray.get(), mail->isCanRemove);
}

void MailListItemUI::SetRemainTime() {
    if (!mBase || mBase->isUnlimited) return;
    ShowRemainTime();
    // Comes before the active test on purpose: an expired mail hides its row here, and the test
    // below then keeps a countdown from starting on it.
    CheckExpireRemove();
    // One countdown per row: a call while one is running only updates the text.
    if (!gameObject()->activeInHierarchy() || (tick_ && tick_.isRunning())) return;
    tick_ = StartCoroutine(Tick());
}

void MailListItemUI::ShowRemainTime() {
    if (!label_RemainTime) return;
    UIUtil::SetText(label_RemainTime.get(), Manage::Utility::ToExpireTimerString(mBase->expireTimer));
    // Red below the common rule's limit, read as seconds of storage left.
    const bool red = mBase->expireTimer.totalSeconds() < GameCommonTBL::GetData(GameCommonType::MailBox_RedPoint_Time);
    UIUtil::SetColor(label_RemainTime.get(), red ? RedColor : NormalColor);
}

Engine::Task MailListItemUI::Tick() {
    // Once a second until the mail expires; the loop then ends and CheckExpireRemove reports it.
    while (mBase && !mBase->isUnlimited && !mBase->expireTimer.isExpire()) {
        co_await Engine::WaitForSeconds(1.0f);
        // The row may have been given another mail during the wait, so mBase is tested again
        // before it is read.
        if (!mBase || mBase->isUnlimited) co_return;
        ShowRemainTime();
    }
    CheckExpireRemove();
}

void MailListItemUI::CheckExpireRemove() {
    if (!mBase || !mBase->expireTimer.isExpire()) return;
    // The box hears of the expiry before the row hides. The row object stays in the pool, and Fill
    // turns it on again when it is reused.
    if (onExpire) onExpire();
    SetActive(false);
}

void MailListItemUI::OnClickOpenMail() {
    if (!mBase) return;
    // Refuses mail without data, limited mail that has expired, and mail with half a second or
    // less on its timer: 0.4 seconds left gives the toast, while 0.6 on a mail not yet expired
    // goes on to sendView.
    if (!mBase->mailData || (!mBase->mailData->isUnlimited() && mBase->expireTimer.isExpire()) ||
        mBase->expireTimer.totalSeconds() <= 0.5) {
        ToastUI::Active(CannotOpenString);
        return;
    }
    if (!sendView) {
        Engine::Debug::LogError("[MailListItemUI] sendView is not set; the mail is not opened");
        return;
    }
    sendView(mBase->mailUID);
}

// ---- list ----------------------------------------------------------------------------------

void MailBoxListUI::Init() {
    UIBase::Init();
    if (uiScrollRect) {
        // The default row is named only when the scroll has no item object of its own, and before
        // Init so that the scroll can use it.
        if (!uiScrollRect->itemObject()) uiScrollRect->itemResc = UIResc("MailBoxUI", "MailListItemUI");
        uiScrollRect->Init();
    }
    lstMailItem.clear();
    lstBase.clear();
}

void MailBoxListUI::Clear() {
    UIBase::Clear();
    ClearPool();
}

// The rows and the references to them go together, so Refresh doesn't touch removed rows. lstBase
// is left alone, since the mails outlive their views.
void MailBoxListUI::ClearPool() {
    if (uiScrollRect) uiScrollRect->RemoveAll();
    lstMailItem.clear();
}

// The full rebuild used for page 1: the scroll returns to the start and the next page may be asked
// for again. Refresh is the gentler way that keeps the rows.
void MailBoxListUI::Apply(const std::vector<std::shared_ptr<MailBase>>& mails) {
    ClearPool();
    if (infiniteScroll) infiniteScroll->ResetPosition();
    isWaitRefresh = false;
    // The list is the model's: an empty page leaves no mail of the previous one behind.
    lstBase = mails;
    if (!mails.empty()) SetItems(mails);
}

void MailBoxListUI::SetItems(const std::vector<std::shared_ptr<MailBase>>& mails) {
    if (!uiScrollRect || !infiniteScroll || mails.empty()) return;
    lstBase = mails;
    const int views = infiniteScroll->viewCount();
    infiniteScroll->OnStart(views, static_cast<int>(lstBase.size()));
    // SetItems runs again on each rebuild; without clearing, the handlers would pile up and each
    // update would fill the row several times.
    infiniteScroll->onItemUpdated().Clear();
    const Engine::Ref<MailBoxListUI> self(this);
    infiniteScroll->onItemUpdated().Add([self](Engine::RectTransform* item, int index) {
        if (self) self->UpdateItems(item, index);
    });
    // No more rows than fit or are needed: 8 views and 5 mails make 5 rows, 8 views and 30 mails
    // make 8, which the scroll then reuses for the rest.
    const int made = std::min(views, static_cast<int>(lstBase.size()));
    for (int i = 0; i < made; ++i) {
        auto* row = uiScrollRect->AddItem<MailListItemUI>();
        if (!row) continue;
        row->Init();
        lstMailItem.emplace_back(row);
        Fill(row, i);
    }
    infiniteScroll->setInit(false);
    infiniteScroll->Initialize();
}

// Takes the longer list after a further page without remaking rows, so the user keeps the place in
// the list. Clearing isWaitRefresh lets the new last mail ask for the page after it.
void MailBoxListUI::Refresh(const std::vector<std::shared_ptr<MailBase>>& mails) {
    lstBase = mails;
    for (size_t i = 0; i < lstMailItem.size(); ++i)
        if (lstMailItem[i]) lstMailItem[i]->Refresh();
    isWaitRefresh = false;
    if (infiniteScroll) infiniteScroll->Resize(static_cast<int>(lstBase.size()));
}

void MailBoxListUI::UpdateItems(Engine::RectTransform* item, int index) {
    // Also protects Fill, which indexes lstBase without a check of its own.
    if (index < 0 || index >= static_cast<int>(lstBase.size())) return;
    // With 20 mails, index 19 asks for the next page. The flag stays set until Apply or Refresh
    // brings an answer, so scrolling back and forth over the last row sends no second request.
    if (index == static_cast<int>(lstBase.size()) - 1 && !isWaitRefresh) {
        isWaitRefresh = true;
        if (onCallNextPage) onCallNextPage();
    }
    if (auto* row = item ? item->gameObject()->GetComponent<MailListItemUI>() : nullptr) Fill(row, index);
}

void MailBoxListUI::Fill(MailListItemUI* row, int index) {
    // Copied at each fill, so a row reused after SetLinks gets the current callbacks.
    row->sendView = sendView;
    row->onExpire = onExpire;
    // Before Apply for two reasons: the row may have been hidden when its last mail expired, and
    // SetRemainTime starts a countdown only on an active row. Apply may hide it again if the new
    // mail has expired.
    row->SetActive(true);
    row->Apply(lstBase[static_cast<size_t>(index)]);
}

// Takes mails in list order, passing over those already read or no longer valid, and stops at
// maxBundleReceive. Only loaded pages are considered; mails left over wait for another tap.
std::vector<std::int64_t> MailBoxListUI::BundleReceiveIDs() const {
    std::vector<std::int64_t> ids;
    for (const auto& mail : lstBase) {
        if (!mail || mail->isCanRemove || !mail->isValid()) continue;
        ids.push_back(mail->mailUID);
        if (static_cast<int>(ids.size()) == MailBoxUI::maxBundleReceive) break;
    }
    return ids;
}

void MailBoxListUI::BundleReceive() {
    const std::vector<std::int64_t> ids = BundleReceiveIDs();
    // With nothing to receive no request goes out, not even an empty one.
    if (ids.empty()) return;
    if (!sendRecv) {
        Engine::Debug::LogError("[MailBoxListUI] sendRecv is not set; nothing is received");
        return;
    }
    sendRecv(ids);
}

// ---- box -----------------------------------------------------------------------------------

MailBoxUI* MailBoxUI::Get() { return MainUI::GetUI<MailBoxUI>(UI::MailBoxUI); }

MailBoxUI* MailBoxUI::OpenBox(const MailLinks& links, int pageNo) {
    auto* box = MainUI::ActiveUI<MailBoxUI>(eUIRootType::Overlay, UI::MailBoxUI, UIResc("MailBoxUI", "MailBoxUI"), Depth,
                                            true, false);
    if (!box) {
        Engine::Debug::LogError("[MailBoxUI] the box MailBoxUI/MailBoxUI could not be opened");
        return nullptr;
    }
    // Before Request, which sends through links.sendList and needs the answers registered to hear
    // the reply.
    box->SetLinks(links);
    box->Request(pageNo);
    return box;
}

// Reloads a box that is already there and keeps its links, which is why it can't make one itself.
void MailBoxUI::OpenBox(int pageNo) {
    MailBoxUI* box = Get();
    if (!box) {
        Engine::Debug::LogError("[MailBoxUI] no mailbox is open to reload");
        return;
    }
    box->SetActive(true);
    box->Request(pageNo);
}

void MailBoxUI::UpdateButtonState() {
    if (MailBoxUI* box = Get()) box->UpdateButtons();
}

void MailBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Notice.get(), NoticeString);
    UIUtil::SetText(label_NoMail.get(), NoMailString);
    UIUtil::SetText(label_RemoveReadPost.get(), RemoveReadString);
    UIUtil::SetText(label_BundleReceive.get(), BundleReceiveString);
    if (uiMailBoxList) {
        uiMailBoxList->Init();
        const Engine::Ref<MailBoxUI> self(this);
        uiMailBoxList->onCallNextPage = [self] {
            if (self) self->CallNextPage();
        };
        // Goes through the static call, which looks the box up at that moment and does nothing
        // when there is none.
        uiMailBoxList->onExpire = [] { MailBoxUI::UpdateButtonState(); };
    }
}

void MailBoxUI::Clear() {
    if (registered_) links.answers.Clear();
    registered_ = false;
    UIBase::Clear();
}

// Closing only hides the box here; its links and registered answers stay in place until Clear or
// the next SetLinks.
bool MailBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void MailBoxUI::SetLinks(const MailLinks& value) {
    // The old registrations are dropped while links still holds them; after the assignment they
    // would be out of reach.
    if (registered_) links.answers.Clear();
    links = value;
    // Only the senders the list itself uses are passed on. Rows already made keep their old
    // sendView until they are filled again.
    if (uiMailBoxList) {
        uiMailBoxList->sendView = links.sendView;
        uiMailBoxList->sendRecv = links.sendRecv;
    }
    using P = Net::PROTOCOL_TYPE;
    const Engine::Ref<MailBoxUI> self(this);
    links.answers.On(P::A_MAIL_LIST, [self] {
        if (self) self->OnList();
    });
    links.answers.On<MailBase>(P::A_MAIL_VIEW, [self](std::shared_ptr<MailBase> mail) {
        if (self) self->OnView(mail);
    });
    links.answers.On<MailLinks::Contents>(P::A_MAIL_RECV, [self](std::shared_ptr<MailLinks::Contents> contents) {
        if (self) self->OnRecv(contents);
    });
    links.answers.On(P::A_MAIL_REMOVE, [self] {
        if (self) self->OnRemove();
    });
    // Noted so that Clear and the next SetLinks undo only what was really linked.
    registered_ = links.answers.linked();
}

void MailBoxUI::Request(int pageNo) {
    // The old mails, rows and button states go before the request is sent, so nothing of the
    // previous load can be tapped while waiting.
    MailManager::Inst().ResetMailBaseList();
    ResetUIState();
    // OnList reads this to tell a fresh load from a further page, so it is set before sending.
    currPage = pageNo;
    if (!links.sendList) {
        Engine::Debug::LogError("[MailBoxUI] sendList is not set; no mail is asked for");
        return;
    }
    links.sendList(pageNo);
}

void MailBoxUI::Apply() {
    if (!uiMailBoxList) return;
    const auto& mails = Mails();
    uiMailBoxList->Apply(mails);
    UIUtil::SetActive(label_NoMail.get(), mails.empty());
    if (mails.empty()) EnableButton(button_RemoveReadPost, false);
    // One valid mail that is already read is enough to allow deleting.
    const bool removable =
        std::any_of(mails.begin(), mails.end(), [](const auto& mail) { return mail && mail->isValid() && mail->isCanRemove; });
    if (removable) EnableButton(button_RemoveReadPost, true);
}

void MailBoxUI::Refresh() {
    // An empty list is left to UpdateButtons, which OnList calls next and which clears the rows.
    if (!uiMailBoxList || Mails().empty()) return;
    uiMailBoxList->Refresh(Mails());
}

void MailBoxUI::ResetUIState() {
    if (uiMailBoxList) uiMailBoxList->ClearPool();
    EnableButton(button_RemoveReadPost, false);
    EnableButton(button_BundleReceive, false);
}

void MailBoxUI::UpdateButtons() {
    // Uses the list's own mails, the ones on show, and turns to the manager's only when there is
    // no list.
    const auto& mails = uiMailBoxList ? uiMailBoxList->lstBase : Mails();
    if (mails.empty()) {
        ResetUIState();
        UIUtil::SetActive(label_NoMail.get(), true);
        return;
    }
    bool anyValid = false;
    bool anyToReceive = false;
    // Mails that are no longer valid count for nothing. One read and one unread valid mail turn
    // both buttons on; two read ones allow deleting but not receiving.
    for (const auto& mail : mails) {
        if (!mail || !mail->isValid()) continue;
        anyValid = true;
        if (mail->isCanRemove)
            EnableButton(button_RemoveReadPost, true);
        else
            anyToReceive = true;
    }
    UIUtil::SetActive(label_NoMail.get(), !anyValid);
    // When no valid mail is left, the rows are removed and both buttons go off, even though
    // lstBase still holds the mails.
    if (anyValid)
        EnableButton(button_BundleReceive, anyToReceive);
    else
        ResetUIState();
}

void MailBoxUI::CallNextPage() {
    // Raised before sending, so that the answer finds page 2 or later and OnList extends the list
    // instead of rebuilding it.
    ++currPage;
    if (!links.sendList) {
        Engine::Debug::LogError("[MailBoxUI] sendList is not set; the next page is not asked for");
        return;
    }
    links.sendList(currPage);
}

void MailBoxUI::OnClickRemoveReadMails() {
    if (!links.sendRemove) {
        Engine::Debug::LogError("[MailBoxUI] sendRemove is not set; nothing is deleted");
        return;
    }
    links.sendRemove();
    // Off as soon as the request is out, so a second tap doesn't send it again.
    EnableButton(button_RemoveReadPost, false);
}

void MailBoxUI::OnClickBundleReceive() {
    if (uiMailBoxList) uiMailBoxList->BundleReceive();
}

// Page 1 replaces the list and scrolls to its start; later pages keep the rows and the position.
// The buttons are worked out last, from the list as just updated.
void MailBoxUI::OnList() {
    if (currPage == 1)
        Apply();
    else
        Refresh();
    UpdateButtons();
}

void MailBoxUI::OnView(const std::shared_ptr<MailBase>& mail) {
    if (!mail) return;
    MailDetailBoxUI::Open(mail, links);
    // Redraws the rows behind the detail box, as opening a mail may change how its row should
    // look.
    Refresh();
}

void MailBoxUI::OnRecv(const std::shared_ptr<MailLinks::Contents>& contents) {
    // A missing contents object is shown as an empty box rather than skipped, and the reload below
    // happens either way.
    ItemReceiveBoxUI::Open(contents ? *contents : MailLinks::Contents{}, ItemReceiveType::Mail, true);
    EnableButton(button_RemoveReadPost, true);
    OpenBox(1);
}

void MailBoxUI::OnRemove() {
    MessageUI::Active(RemovedString, MessageUI::Type::Check, 2.0f);
    EnableButton(button_RemoveReadPost, false);
    // Starts over from page 1, since deleting shifts which mails belong to which page.
    OpenBox(1);
}
