#pragma once

#include "base/settings/CommonData.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/message/MaintanceData.h"

#include <optional>
#include <string_view>

namespace Vesk::UI {
class UILabel;
}

// The maintenance notice: shows the maintenance file's text in the game's language; refresh
// reads the file again, or returns to login once the maintenance has ended.
class MaintenanceUI : public UIBase {
public:
    MaintenanceUI() = default;
    MaintenanceUI(const MaintenanceUI& other)
        : UIBase(other),
          label_Title(other.label_Title),
          label_Desc(other.label_Desc),
          label_SubTitle(other.label_SubTitle),
          label_Time(other.label_Time),
          label_Refresh(other.label_Refresh) {}

    static MaintenanceUI* Open();
    static void Quit();
    void Close() { SetActive(false); }
    void Apply();
    void OnRefresh();
    void OnEnd() { bEnd = true; }
    void OnMaintance(const CFG::MaintanceData& data);

    void Init() override;
    void Start() override { Apply(); }

    static inline Engine::Ref<MaintenanceUI> maintenanceUI;

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
    Engine::Ref<Vesk::UI::UILabel> label_SubTitle;
    Engine::Ref<Vesk::UI::UILabel> label_Time;
    Engine::Ref<Vesk::UI::UILabel> label_Refresh;
    std::optional<CFG::CommonData> cfg;
    bool bEnd = false;
    // Seconds to the maintenance's end as the last file read said; nothing shows them.
    std::optional<double> remainSeconds;
};
