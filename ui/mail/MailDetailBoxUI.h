/*
 * Declares the box that shows a single mail over the mailbox. Open is the usual entry, as it
 * supplies both the mail and the links; the private steps then work from the stored mBase and
 * links, so both must be set before they run.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/mail/MailLinks.h"

#include <memory>
#include <vector>

class BoxFrameUI;
class GameObjectPool;
class MailBase;
namespace Engine {
class GameObject;
class LayoutElement;
class LayoutGroup;
}  // namespace Engine
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UILabel;
}

// One mail opened: its text, sending date, storage time and attachments, and the OK button
// that receives the attachments or, for a mail without, reloads the mailbox.
class MailDetailBoxUI : public UIBase {
public:
    // Ten above MailBoxUI::Depth, which is 930.
    static constexpr int Depth = 940;
    // Length limit handed to GetEllipsisString for the title.
    static constexpr int ellipsisLength = 25;

    static MailDetailBoxUI* Open(const std::shared_ptr<MailBase>& mail, const MailLinks& links);
    static void Close();

    void Init() override;
    bool Shuts() override;
    void Apply(const std::shared_ptr<MailBase>& mail);
    void SetRemainTime();
    void OnClickOK();
    void OnClose() { SetActive(false); }

    Engine::Ref<BoxFrameUI> frameUI;
    Engine::Ref<Vesk::UI::UILabel> label_SendDate;
    Engine::Ref<Vesk::UI::UILabel> label_StorageTime;
    Engine::Ref<Vesk::UI::UILabel> label_MailDesc;
    Engine::Ref<Vesk::UI::UILabel> label_OKBtn;
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<Engine::LayoutElement> element_Desc;
    Engine::Ref<Unit::UnitScrollRectUI> scrollRect;
    Engine::Ref<Engine::LayoutGroup> layout_Content;
    // Rows currently taken from goPool; SetItems returns them before building new ones.
    std::vector<Engine::Ref<Engine::GameObject>> lstMailContent;
    Engine::Ref<GameObjectPool> goPool;
    // Copied from the mail's isCanRemove on each Apply.
    bool isReceived = false;
    std::shared_ptr<MailBase> mBase;
    MailLinks links;

private:
    void SetItems();
    void SetDescBoxSize();
    void ShowStorageTime();
    Engine::Task Tick();
    // The single running countdown, replaced on each Apply.
    Engine::Coroutine tick_;
};
