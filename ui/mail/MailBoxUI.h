#pragma once

#include "engine/object/Ref.h"
#include "engine/object/MonoBehaviour.h"
#include "ui/framework/UIBase.h"
#include "ui/mail/MailLinks.h"

#include <functional>
#include <memory>
#include <vector>

class InfiniteScrollRect;
class MailBase;
namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UIButton;
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One mail of the list: title, tags, attachment mark, envelope and the remaining storage time,
// which ticks once a second while the row is shown.
class MailListItemUI : public UIBase {
public:
    static constexpr int calcLength = 30;

    void Apply(const std::shared_ptr<MailBase>& mail);
    void Refresh() { Apply(mBase); }
    void SetRemainTime();
    void OnClickOpenMail();

    // Sends the view request; handed in by the list.
    std::function<bool(std::int64_t mailUID)> sendView;
    // Runs when the shown mail expires, before the row hides.
    std::function<void()> onExpire;

    Engine::Ref<Vesk::UI::UIButton> button_SetState;
    Engine::Ref<Vesk::UI::UILabel> label_mailTitle;
    Engine::Ref<Vesk::UI::UILabel> label_RemainTime;
    Engine::Ref<Vesk::UI::UILabel> label_OpenButton;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_ItemIcon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_NoticeTag;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_OpenPost;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_OpenPostGray;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_TagIcon;
    std::shared_ptr<MailBase> mBase;

private:
    void ShowRemainTime();
    void CheckExpireRemove();
    Engine::Task Tick();
    // The one running tick: a new Apply replaces it, so recycled rows never pile them up.
    Engine::Coroutine tick_;
};

// The mailbox's recycling list over the mailbox model's own list.
class MailBoxListUI : public UIBase {
public:
    void Init() override;
    void Clear() override;
    void ClearPool();
    void Apply(const std::vector<std::shared_ptr<MailBase>>& mails);
    void SetItems(const std::vector<std::shared_ptr<MailBase>>& mails);
    void Refresh(const std::vector<std::shared_ptr<MailBase>>& mails);
    void UpdateItems(Engine::RectTransform* item, int index);
    // The ids of up to five valid mails whose attachments are still to take, in list order.
    std::vector<std::int64_t> BundleReceiveIDs() const;
    void BundleReceive();

    Engine::Ref<Unit::UnitScrollRectUI> uiScrollRect;
    Engine::Ref<InfiniteScrollRect> infiniteScroll;
    std::vector<Engine::Ref<MailListItemUI>> lstMailItem;
    std::vector<std::shared_ptr<MailBase>> lstBase;
    std::function<void()> onCallNextPage;
    std::function<void()> onExpire;
    std::function<bool(std::int64_t)> sendView;
    std::function<bool(const std::vector<std::int64_t>&)> sendRecv;
    bool isWaitRefresh = false;

private:
    void Fill(MailListItemUI* row, int index);
};

// The account's mailbox: the server's mails page by page, receive one or up to five at once,
// delete the read ones. Every receipt or removal reloads the first page.
class MailBoxUI : public UIBase {
public:
    static constexpr int Depth = 930;
    static constexpr int maxBundleReceive = 5;

    // Opens the box with its links and asks for the page.
    static MailBoxUI* OpenBox(const MailLinks& links, int pageNo);
    // Reloads the open box from the page, with the links it was opened with.
    static void OpenBox(int pageNo);
    static void UpdateButtonState();
    static MailBoxUI* Get();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void SetLinks(const MailLinks& value);
    void Request(int pageNo);
    void Apply();
    void Refresh();
    void ResetUIState();
    void UpdateButtons();
    void CallNextPage();
    void OnClickRemoveReadMails();
    void OnClickBundleReceive();
    void OnClose() { SetActive(false); }

    Engine::Ref<MailBoxListUI> uiMailBoxList;
    Engine::Ref<Vesk::UI::UILabel> label_Notice;
    Engine::Ref<Vesk::UI::UILabel> label_NoMail;
    Engine::Ref<Vesk::UI::UILabel> label_RemoveReadPost;
    Engine::Ref<Vesk::UI::UILabel> label_BundleReceive;
    Engine::Ref<Vesk::UI::UIButton> button_RemoveReadPost;
    Engine::Ref<Vesk::UI::UIButton> button_BundleReceive;
    int currPage = 0;
    MailLinks links;

private:
    void OnList();
    void OnView(const std::shared_ptr<MailBase>& mail);
    void OnRecv(const std::shared_ptr<MailLinks::Contents>& contents);
    void OnRemove();
    bool registered_ = false;
};
