#pragma once

#include "base/settings/CommonData.h"
#include "boot/login/MarketData.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <optional>
#include <string_view>

namespace Vesk::UI {
class UILabel;
}

// The notice of a required update: its button opens the store page of the device's market
// from the market links file and returns to login.
class NewVersionUI : public UIBase {
public:
    NewVersionUI() = default;
    NewVersionUI(const NewVersionUI& other)
        : UIBase(other), label_Title(other.label_Title), label_Desc(other.label_Desc), label_Update(other.label_Update) {}

    static NewVersionUI* Open();
    static void Quit();
    void Close() { SetActive(false); }
    void OnClickUpdate();
    // The market record's address for the device's market is opened when it passes
    // IsOpenableAddress; login loads either way.
    void OnMarket(const CFG::MarketData& market);

    // An absolute http or https address, or one of the stores' own schemes.
    static bool IsOpenableAddress(std::string_view uri);

    void Init() override;

    static inline Engine::Ref<NewVersionUI> newUI;

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
    Engine::Ref<Vesk::UI::UILabel> label_Update;
    std::optional<CFG::CommonData> cfg;
};
