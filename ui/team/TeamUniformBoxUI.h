#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/team/TeamManageLinks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class RawImage;
class Text;
}  // namespace Engine
namespace TeamUniform {
class SetInfo;
class UniformInfo;
}  // namespace TeamUniform
class GameObjectPool;
class TeamUniformIconItemUI;

// Every uniform of the design table with its ownership: the chosen one large, the others in a
// row of icons, and the buttons to buy or prolong it. The list is built once per box object
// and afterwards only refreshed.
class TeamUniformBoxUI : public UIBase {
public:
    // The large view of one uniform; the buy box shows the same.
    class SelectedUniformUI : public UIBase {
    public:
        void Apply(const TeamUniform::UniformInfo* uniInfo);
        // Rewrites the remaining time when the units it shows changed.
        void UpdateRemainTime();

        Engine::Ref<Engine::RawImage> texture_TeamEmblem;
        Engine::Ref<Engine::Text> label_RemainTime;
        Engine::Ref<Engine::RawImage> texture_UniformIcon;
        Engine::Ref<Engine::Text> label_UniformName;
        Engine::Ref<Engine::Text> label_UniformDesc;
        const TeamUniform::UniformInfo* selUniInfo = nullptr;

    private:
        std::int64_t shownUnits_ = -1;  // the shown units; -1 before the first draw
    };

    // The row of uniform icons, in the set info's order.
    class UniformListGroupUI : public UIBase {
    public:
        void Init() override;
        void SetUniformList(const TeamUniform::SetInfo& setInfo);
        void Adjust(const TeamUniform::SetInfo& setInfo);
        void SetSelected(const TeamUniform::SetInfo& setInfo);

        std::function<void(const TeamUniform::UniformInfo*)> onSelectUniform;
        Engine::Ref<Engine::GameObject> go_Content;
        Engine::Ref<GameObjectPool> goPool;
        std::vector<Engine::Ref<TeamUniformIconItemUI>> lstUniformIcons;
    };

    static TeamUniformBoxUI* Open(const TeamManageLinks& links);
    static void OnClose();

    TeamUniformBoxUI();
    ~TeamUniformBoxUI() override;

    void SetLinks(const TeamManageLinks& links);
    void Apply();
    void Adjust();
    void SetUniformList();
    void SetButtonBuyUniform();
    void SetButtonProlong();
    void OnSelectUniform(const TeamUniform::UniformInfo* uniInfo);
    void OnClickUniformBuy();
    void OnClickProlong();
    void OnClickClose();

    void Init() override;
    void Update() override;
    void Clear() override;
    bool Shuts() override;

    Engine::Ref<SelectedUniformUI> uiSelectedInfo;
    Engine::Ref<UniformListGroupUI> uiUniformList;
    Engine::Ref<Engine::Button> button_Prolong;
    Engine::Ref<Engine::Button> button_BuyUniform;
    std::unique_ptr<TeamUniform::SetInfo> setInfo;
    TeamManageLinks links;

private:
    // Its own slot over the links' answers.
    ScreenAnswers answers_{UI::TeamUniformBoxUI};
};
