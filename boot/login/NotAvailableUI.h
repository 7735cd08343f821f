#pragma once

#include "base/BreakType.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Vesk::UI {
class UILabel;
}

// The notice of every break without a notice of its own; a touch returns to login.
class NotAvailableUI : public UIBase {
public:
    NotAvailableUI() = default;
    NotAvailableUI(const NotAvailableUI& other) : UIBase(other), label_Title(other.label_Title), label_Desc(other.label_Desc) {}

    static NotAvailableUI* Open(BreakType b);
    static void Quit();
    void Close() { SetActive(false); }
    void Apply(BreakType bt);
    void OnClickTouch();

    void Init() override;

    static inline Engine::Ref<NotAvailableUI> notUI;

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
};
