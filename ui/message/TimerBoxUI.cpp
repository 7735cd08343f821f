/*
 * Fills and runs the confirmation box. A showing starts in Apply, which settles the previous one,
 * stores the new kind and callback, and then redraws icons, message, buttons, title and countdown
 * in that order. Buttons, breaks and the end of the countdown all meet in OnMessage, which hides
 * the box, stops the timer and hands the stored callback its answer. The timer step comes last
 * because it locks controls that the button step has just enabled.
 */
#include "ui/message/TimerBoxUI.h"

#include "base/Format.h"
#include "base/sound/UISoundPlayer.h"
#include "club/items/ItemsUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxClip.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/units/UnitItemUI.h"

#include <utility>

VESK_TYPE(TimerBoxUI::IconItem, "TimerBoxUI.IconItem", void) {
    f.Field("goSlot", &TimerBoxUI::IconItem::goSlot);
    f.Field("unitIcon", &TimerBoxUI::IconItem::unitIcon);
    f.Field("txtCount", &TimerBoxUI::IconItem::txtCount);
}

// Only scene references are listed. The callback, the kind and the running countdown belong to one
// showing and are not serialized fields.
VESK_COMPONENT(TimerBoxUI, "TimerBoxUI", UIBase) {
    f.Field("frameUI", &TimerBoxUI::frameUI);
    f.Field("btnOK", &TimerBoxUI::btnOK);
    f.Field("btnCancel", &TimerBoxUI::btnCancel);
    f.Field("btnAction", &TimerBoxUI::btnAction);
    f.Field("txtMessage", &TimerBoxUI::txtMessage);
    f.Field("txtImageMsg", &TimerBoxUI::txtImageMsg);
    f.Field("text_TimerMessage", &TimerBoxUI::text_TimerMessage);
    f.Field("uiIcons", &TimerBoxUI::uiIcons);
    f.Field("group_Timer", &TimerBoxUI::group_Timer);
    f.Field("text_RemainSec", &TimerBoxUI::text_RemainSec);
}

namespace {

constexpr int OkString = 900501;
constexpr int CancelString = 900502;
constexpr int ActionString = 900503;
constexpr int TitleString = 1100004;

// Runs during static initialization, so the three handlers can be looked up by name before any box
// exists. The strings are independent of the C++ names: renaming a method does not rename its
// entry.
[[maybe_unused]] const bool timerBoxMethods = [] {
    Engine::Methods<TimerBoxUI>::Register("OnOk", &TimerBoxUI::OnOk);
    Engine::Methods<TimerBoxUI>::Register("OnCancel", &TimerBoxUI::OnCancel);
    Engine::Methods<TimerBoxUI>::Register("OnBreak", &TimerBoxUI::OnBreak);
    return true;
}();

// An empty text stands for "not given" and falls back to the string table, so a caller cannot ask
// for a blank caption this way.
std::string OrString(const std::string& text, int id) { return text.empty() ? Manage::Utility::GetString(id) : text; }

// Copies the views into owned strings, so what the caller's views point at need not outlive the
// Open call.
TimerBoxUI::Content Texts(std::string_view msg, std::string_view title, std::string_view ok, std::string_view cancel,
                          std::string_view action) {
    TimerBoxUI::Content content;
    content.message = msg;
    content.title = title;
    content.ok = ok;
    content.cancel = cancel;
    content.action = action;
    return content;
}

}  // namespace

// A null item leaves the slot as it was. When the utility has no count text for the item, the
// label is blanked rather than keeping the text of an earlier showing.
void TimerBoxUI::IconItem::Apply(const ItemUnit* item) {
    if (!item) return;
    if (unitIcon) unitIcon->Apply(item->itemTID);
    UIUtil::SetText(txtCount.get(), Items::Utility::GetItemCountByEffectType(item->itemTID, item->itemCount).value_or(""));
}

void TimerBoxUI::IconItem::Apply(MoneyType type, int amount) {
    if (amount <= 0) return;
    // Only cash and gold have an item to stand for them; another money type passes id 0 to the
    // icon.
    const int itemTID = type == MoneyType::Cash ? ItemTBL::cashTID() : type == MoneyType::Gold ? ItemTBL::goldTID() : 0;
    if (unitIcon) unitIcon->Apply(itemTID);
    UIUtil::SetText(txtCount.get(), Manage::Utility::GetNumberString(amount));
}

bool TimerBoxUI::IconItem::isActive() const { return goSlot && goSlot->activeSelf(); }

void TimerBoxUI::IconItem::SetActive(bool value) const { UIUtil::SetActive(goSlot.get(), value); }

// Copies the scene references only. The callback, currType and timer_ take their defaults, so a
// copy neither answers the other box's caller nor holds a handle to its countdown.
TimerBoxUI::TimerBoxUI(const TimerBoxUI& other)
    : UIBase(other),
      frameUI(other.frameUI),
      btnOK(other.btnOK),
      btnCancel(other.btnCancel),
      btnAction(other.btnAction),
      txtMessage(other.txtMessage),
      txtImageMsg(other.txtImageMsg),
      text_TimerMessage(other.text_TimerMessage),
      uiIcons(other.uiIcons),
      group_Timer(other.group_Timer),
      text_RemainSec(other.text_RemainSec) {}

// Returns null when `main` is not set. The callback is then dropped without being called, so a
// caller that waits for an answer must check the result.
TimerBoxUI* TimerBoxUI::Show(MsgType type, Callback onMsg, Content content) {
    TimerBoxUI* box = main.get();
    if (box) box->Apply(type, std::move(onMsg), std::move(content));
    return box;
}

TimerBoxUI* TimerBoxUI::Open(MsgType type, int msgStringID) {
    // If GetString returns a temporary, it lives until this whole expression ends, by which time
    // Texts has made its copy.
    return Open(type, std::string_view(Manage::Utility::GetString(msgStringID)));
}

TimerBoxUI* TimerBoxUI::Open(MsgType type, std::string_view msg) { return Open(type, Callback(), msg); }

TimerBoxUI* TimerBoxUI::Open(MsgType type, Callback onMsg, std::string_view msg, std::string_view title,
                             std::string_view ok, std::string_view cancel, std::string_view action) {
    return Show(type, std::move(onMsg), Texts(msg, title, ok, cancel, action));
}

TimerBoxUI* TimerBoxUI::Open(MsgType type, Callback onMsg, const ItemUnit& item, std::string_view msg,
                             std::string_view title, std::string_view ok, std::string_view cancel,
                             std::string_view action) {
    return Open(type, std::move(onMsg), std::vector<ItemUnit>{item}, msg, title, ok, cancel, action);
}

TimerBoxUI* TimerBoxUI::Open(MsgType type, Callback onMsg, const std::vector<ItemUnit>& items, std::string_view msg,
                             std::string_view title, std::string_view ok, std::string_view cancel,
                             std::string_view action) {
    // The -1 amounts mean "no money icon"; ApplyIcons skips negative amounts.
    return Open(type, std::move(onMsg), items, msg, -1, -1, 0, title, ok, cancel, action);
}

TimerBoxUI* TimerBoxUI::Open(MsgType type, Callback onMsg, std::string_view msg, int gold, int cash, int mileage,
                             std::string_view title, std::string_view ok, std::string_view cancel,
                             std::string_view action) {
    return Open(type, std::move(onMsg), std::vector<ItemUnit>{}, msg, gold, cash, mileage, title, ok, cancel, action);
}

TimerBoxUI* TimerBoxUI::Open(MsgType type, Callback onMsg, const std::vector<ItemUnit>& items, std::string_view msg,
                             int gold, int cash, int mileage, std::string_view title, std::string_view ok,
                             std::string_view cancel, std::string_view action) {
    Content content = Texts(msg, title, ok, cancel, action);
    content.items = items;
    content.gold = gold;
    content.cash = cash;
    content.mileage = mileage;
    return Show(type, std::move(onMsg), std::move(content));
}

// The title comes before the message here, the reverse of the other forms. Both are string views,
// so swapping them still compiles. The OK and action captions take their table texts.
TimerBoxUI* TimerBoxUI::Open(MsgType type, Callback onMsg, std::string_view title, std::string_view msg,
                                  std::string_view cancel, int remainSec, int cancelLockSec) {
    Content content = Texts(msg, title, {}, cancel, {});
    content.remainSec = remainSec;
    content.cancelLockSec = cancelLockSec;
    return Show(type, std::move(onMsg), std::move(content));
}

void TimerBoxUI::Close(bool hideOnly) {
    TimerBoxUI* box = main.get();
    if (!box) return;
    if (hideOnly) {
        box->SetActive(false);
    } else {
        box->OnBreak();
    }
    box->onMessage = nullptr;
}

void TimerBoxUI::Apply(MsgType type, Callback onMsg, Content content) {
    // Answers the showing this one replaces. It must run before currType and onMessage change,
    // since the old kind decides the answer and the old callback receives it. It also hides the
    // box, so SetActive(true) has to follow.
    OnBreak();
    SetActive(true);
    currType = type;
    onMessage = std::move(onMsg);
    const bool hasIcons = ApplyIcons(content);
    ApplyMessage(content.message, hasIcons, content.remainSec > 0);
    ApplyButton(content);
    ApplyFrame(content.title);
    ApplyTimer(content.remainSec, content.cancelLockSec);
}

// Items fill the slots from the front, then cash, then gold take the first slots still hidden.
// With three slots, two items, 50 cash and 100 gold, the items take slots 0 and 1, cash takes slot
// 2 and gold finds no room. The result tells ApplyMessage which label to use, and stays true even
// when an amount found no slot.
bool TimerBoxUI::ApplyIcons(const Content& content) {
    // Slots shown by the previous call are hidden first, because FirstHiddenSlot judges a free
    // slot by its visibility alone.
    for (const IconItem& slot : uiIcons) slot.SetActive(false);
    bool hasIcons = false;
    for (size_t i = 0; i < uiIcons.size() && i < content.items.size(); ++i) {
        uiIcons[i].SetActive(true);
        uiIcons[i].Apply(&content.items[i]);
        hasIcons = true;
    }
    const std::pair<MoneyType, int> money[] = {{MoneyType::Cash, content.cash}, {MoneyType::Gold, content.gold}};
    for (const auto& [type, amount] : money) {
        if (amount < 0) continue;
        hasIcons = true;
        if (IconItem* slot = FirstHiddenSlot()) {
            slot->SetActive(true);
            slot->Apply(type, amount);
        }
    }
    return hasIcons;
}

// Returns null when every slot is visible. A slot without a goSlot always counts as hidden.
TimerBoxUI::IconItem* TimerBoxUI::FirstHiddenSlot() {
    for (IconItem& slot : uiIcons) {
        if (!slot.isActive()) return &slot;
    }
    return nullptr;
}

// The plain label shows only when there are neither icons nor a countdown. All three labels get
// the text, so whichever is visible is never left with an old message.
void TimerBoxUI::ApplyMessage(const std::string& msg, bool hasIcons, bool hasTimer) {
    UIUtil::SetActive(txtMessage.get(), !hasIcons && !hasTimer);
    UIUtil::SetActive(txtImageMsg.get(), hasIcons);
    UIUtil::SetActive(text_TimerMessage.get(), hasTimer);
    for (Engine::Text* label : {txtMessage.get(), txtImageMsg.get(), text_TimerMessage.get()}) UIUtil::SetText(label, msg);
}

void TimerBoxUI::ApplyButton(const Content& content) {
    btnOK.SetActive(currType != MsgType::Cancel);
    btnCancel.SetActive(currType == MsgType::Cancel || currType == MsgType::OkCancel);
    UIUtil::SetText(btnOK.txtName.get(), OrString(content.ok, OkString));
    UIUtil::SetText(btnCancel.txtName.get(), OrString(content.cancel, CancelString));
    UIUtil::SetText(btnAction.txtName.get(), OrString(content.action, ActionString));
    // Undoes the lock that an earlier countdown may have left on Cancel and on the frame's close
    // button.
    UIUtil::SetButtonEnabled(btnCancel.button.get(), true);
    if (frameUI) frameUI->SetCloseButton(true);
}

void TimerBoxUI::ApplyFrame(const std::string& title) {
    if (frameUI) frameUI->SetTitle(std::string_view(OrString(title, TitleString)));
}

void TimerBoxUI::ApplyTimer(int remainSec, int cancelLockSec) {
    if (remainSec < 1) {
        UIUtil::SetActive(group_Timer.get(), false);
        StopTimer();
        return;
    }
    // During a countdown the close button stays off to the end; only Cancel is unlocked by
    // RunTimer.
    if (frameUI) frameUI->SetCloseButton(false);
    UIUtil::SetButtonEnabled(btnCancel.button.get(), false);
    UIUtil::SetActive(group_Timer.get(), true);
    StopTimer();
    timer_ = StartCoroutine(RunTimer(remainSec, cancelLockSec));
}

// Shows each remaining second for one second, then answers Cancel. With remainSec 10 and
// cancelLockSec 3, unlockAt is 7: Cancel stays locked at 10, 9 and 8 and opens at 7, three seconds
// in. A lock of 0 or less opens it on the first pass; a lock as long as the countdown or longer
// never opens it.
Engine::Task TimerBoxUI::RunTimer(int remainSec, int cancelLockSec) {
    int remain = remainSec;
    const int unlockAt = remainSec - cancelLockSec;
    while (remain >= 1) {
        if (remain <= unlockAt) UIUtil::SetButtonEnabled(btnCancel.button.get(), true);
        UIUtil::SetText(text_RemainSec.get(), "{0}", remain);
        --remain;
        co_await Engine::WaitForSeconds(1.0f);
    }
    // The handle is cleared before answering because OnMessage calls StopTimer, which would
    // otherwise stop the very coroutine that is running. Clearing it afterwards could lose the
    // handle of a new countdown started by the callback.
    timer_ = {};
    OnMessage(MsgID::Cancel);
}

void TimerBoxUI::OnOk() {
    OnMessage(MsgID::Ok);
    UISound::Play(UIEffectSound::Ok);
}

void TimerBoxUI::OnCancel() {
    OnMessage(MsgID::Cancel);
    UISound::Play(UIEffectSound::Cancel);
}

// The box is hidden and its timer stopped before the callback runs, so the callback may open the
// box again.
void TimerBoxUI::OnMessage(MsgID id) {
    SetActive(false);
    StopTimer();
    if (!onMessage) return;
    // Moved out and cleared first, so the callback runs once and a new one stored during the call
    // is not overwritten. A moved-from std::function has an unspecified value, hence the explicit
    // null.
    Callback callback = std::move(onMessage);
    onMessage = nullptr;
    callback(id);
}

// An OK-only box has no Cancel to give, so breaking it counts as OK; the other kinds answer
// Cancel.
void TimerBoxUI::OnBreak() { OnMessage(currType == MsgType::Ok ? MsgID::Ok : MsgID::Cancel); }

void TimerBoxUI::StopTimer() {
    if (timer_) StopCoroutine(timer_);
    timer_ = {};
}

void TimerBoxUI::PlayAnimation() { BoxClip::Play(gameObject()); }

void TimerBoxUI::StopAnimation() { BoxClip::StopAtEnd(gameObject()); }

void TimerBoxUI::Init() {
    UIBase::Init();
    // Drops a pending callback without answering it.
    onMessage = nullptr;
    if (frameUI) frameUI->Init();
}
