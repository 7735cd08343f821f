/*
 * Declares the countdown box and the forms in which it can be opened. Each Open form packs its
 * arguments into a Content and passes through Show to the Apply of the box in `main`. The answer
 * returns through onMessage, whether it comes from a button, a break, the end of the countdown or
 * a new showing that replaces this one. A hide-only Close is the way out that gives no answer.
 */
#pragma once

#include "base/MoneyType.h"
#include "base/MsgID.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"
#include "tables/progression/ItemUnit.h"
#include "ui/framework/UIBase.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/message/MsgType.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class BoxFrameUI;

namespace Engine {
class Text;
}
namespace Unit {
class UnitItemUI;
}

// A confirmation box with a row of item and money icons and an optional countdown that locks
// Cancel for a while and answers Cancel by itself at zero. It answers its caller once per
// showing. Static screen reached through `main`, which nothing sets until a flow makes the box.
class TimerBoxUI : public UIBase {
public:
    using Callback = std::function<void(MsgID id)>;
    using ButtonItem = MessageBoxUI::ButtonItem;

    // One slot of the icon row. Apply fills in the icon and count but does not show the slot;
    // ApplyIcons calls SetActive for that.
    struct IconItem {
        void Apply(const ItemUnit* item);
        void Apply(MoneyType type, int amount);
        bool isActive() const;
        void SetActive(bool value) const;

        Engine::Ref<Engine::GameObject> goSlot;
        Engine::Ref<Unit::UnitItemUI> unitIcon;
        Engine::Ref<Engine::Text> txtCount;
    };

    // What a form leaves out: no callback, no texts, no items, cash and gold -1, no countdown.
    struct Content {
        std::string title;
        std::string message;
        std::string ok;
        std::string cancel;
        std::string action;
        std::vector<ItemUnit> items;
        // Below zero means no icon for this money, so the default differs from 0, which still
        // counts as an amount.
        int cash = -1;
        int gold = -1;
        int mileage = 0;
        // Values below 1 mean no countdown; cancelLockSec is then ignored.
        int remainSec = -1;
        // Counted in seconds from the start of the countdown, not as the remaining time at which
        // Cancel opens.
        int cancelLockSec = -1;
    };

    TimerBoxUI() = default;
    TimerBoxUI(const TimerBoxUI& other);

    static TimerBoxUI* Open(MsgType type, int msgStringID);
    static TimerBoxUI* Open(MsgType type, std::string_view msg);
    static TimerBoxUI* Open(MsgType type, Callback onMsg, std::string_view msg, std::string_view title = {},
                            std::string_view ok = {}, std::string_view cancel = {}, std::string_view action = {});
    static TimerBoxUI* Open(MsgType type, Callback onMsg, const ItemUnit& item, std::string_view msg,
                            std::string_view title = {}, std::string_view ok = {}, std::string_view cancel = {},
                            std::string_view action = {});
    static TimerBoxUI* Open(MsgType type, Callback onMsg, const std::vector<ItemUnit>& items, std::string_view msg,
                            std::string_view title = {}, std::string_view ok = {}, std::string_view cancel = {},
                            std::string_view action = {});
    // Gold comes before cash. Both are plain ints, so a swapped pair compiles without complaint.
    static TimerBoxUI* Open(MsgType type, Callback onMsg, std::string_view msg, int gold, int cash, int mileage,
                            std::string_view title = {}, std::string_view ok = {}, std::string_view cancel = {},
                            std::string_view action = {});
    static TimerBoxUI* Open(MsgType type, Callback onMsg, const std::vector<ItemUnit>& items, std::string_view msg,
                            int gold, int cash, int mileage, std::string_view title = {}, std::string_view ok = {},
                            std::string_view cancel = {}, std::string_view action = {});
    static TimerBoxUI* Open(MsgType type, Callback onMsg, std::string_view title, std::string_view msg,
                                 std::string_view cancel, int remainSec, int cancelLockSec);
    // Hide only: hides the box; otherwise answers it by its kind. The callback is dropped either way.
    static void Close(bool hideOnly);

    // Settles the showing already in progress before starting the new one, so the older callback
    // runs inside this call.
    void Apply(MsgType type, Callback onMsg, Content content);
    void OnOk();
    void OnCancel();
    // Calling it again after an answer only hides the box and stops the timer, as the callback is
    // already gone.
    void OnMessage(MsgID id);
    void OnBreak();
    void Break() { OnBreak(); }
    void StopTimer();
    void PlayAnimation();
    void StopAnimation();

    void Init() override;
    bool Shuts() override { return true; }

    static inline Engine::Ref<TimerBoxUI> main;

    // Empty when no answer is owed. It is cleared before it is called.
    Callback onMessage;
    // Also decides what a break answers, so it must keep the kind of the current showing until
    // that showing is settled.
    MsgType currType = MsgType::Ok;
    Engine::Ref<BoxFrameUI> frameUI;
    ButtonItem btnOK;
    ButtonItem btnCancel;
    ButtonItem btnAction;
    Engine::Ref<Engine::Text> txtMessage;
    // Used in place of txtMessage when the icon row is shown.
    Engine::Ref<Engine::Text> txtImageMsg;
    Engine::Ref<Engine::Text> text_TimerMessage;
    // The size of this list limits how many icons can appear; items beyond it are not drawn.
    std::vector<IconItem> uiIcons;
    Engine::Ref<Engine::GameObject> group_Timer;
    Engine::Ref<Engine::Text> text_RemainSec;

private:
    static TimerBoxUI* Show(MsgType type, Callback onMsg, Content content);
    // Returns whether the showing has icons, which picks the message label.
    bool ApplyIcons(const Content& content);
    void ApplyMessage(const std::string& msg, bool hasIcons, bool hasTimer);
    void ApplyButton(const Content& content);
    void ApplyFrame(const std::string& title);
    void ApplyTimer(int remainSec, int cancelLockSec);
    IconItem* FirstHiddenSlot();
    // Expects remainSec of at least 1; ApplyTimer filters out smaller values.
    Engine::Task RunTimer(int remainSec, int cancelLockSec);

    // Held so that an answer or a new showing can stop the countdown. It is empty while none runs.
    Engine::Coroutine timer_;
};
