#pragma once

#include "club/uniform/UniformInfo.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/team/TeamManageLinks.h"
#include "ui/team/TeamUniformBoxUI.h"

#include <optional>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
struct UniformBuyData;

// Buys or prolongs one uniform for one of its three purchase options. The price colour only
// warns: the request goes out even when the account cannot pay, and the server refuses it.
class TeamUniformBuyBoxUI : public UIBase {
public:
    using BuyUniformInfoUI = TeamUniformBoxUI::SelectedUniformUI;

    // One purchase option of the resource, by its index from 0.
    class BuyCostInfoUI : public UIBase {
    public:
        void Apply(const UniformBuyData* data);

        Engine::Ref<Engine::Image> sprite_CostType;
        Engine::Ref<Engine::Text> label_CostValue;
        Engine::Ref<Engine::Image> sprite_Selected;
        Engine::Ref<Engine::Text> label_AddDate;
        Engine::Ref<Engine::Image> sprite_UnlimitedIcon;
        const UniformBuyData* buyData = nullptr;
    };

    static TeamUniformBuyBoxUI* Open(const TeamUniform::UniformInfo& uniInfo, const TeamManageLinks& links);
    static void CloseBox();

    void SetLinks(const TeamManageLinks& links);
    void Apply(const TeamUniform::UniformInfo& uniInfo);
    void Adjust();
    void OnSelect(int index);
    void OnSelectBuyIndex_00() { OnSelect(0); }
    void OnSelectBuyIndex_01() { OnSelect(1); }
    void OnSelectBuyIndex_02() { OnSelect(2); }
    void OnClickBuyOK();
    void OnClose();

    void Init() override;
    void Update() override;
    void Clear() override;
    bool Shuts() override;

    Engine::Ref<BuyUniformInfoUI> uiUniformInfo;
    std::vector<Engine::Ref<BuyCostInfoUI>> uiCostInfos;
    Engine::Ref<Engine::Button> button_BuyOK;
    Engine::Ref<Engine::Image> sprite_BuyOKCostType;
    Engine::Ref<Engine::Text> label_BuyOKCostValue;
    std::optional<TeamUniform::UniformInfo> uniInfo;
    const UniformBuyData* selBuyData = nullptr;  // into the uniform's row
    TeamManageLinks links;

private:
    // Its own slot over the links' answers.
    ScreenAnswers answers_{UI::TeamUniformBuyBoxUI};
    int selIndex_ = 0;
};
