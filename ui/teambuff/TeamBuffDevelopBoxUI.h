#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace TeamBuff {
class TeamBuffInfo;
class TeamBuffInfoList;
}  // namespace TeamBuff
namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}

// One level of the chain in the development box: its condition, and its selection mark. A
// press selects its level through the box.
class ConditionItemUI : public UIBase {
public:
    void SetActive(bool value) override;
    void Apply(TeamBuff::TeamBuffInfo* level);
    void SetSelect(bool value);
    int buffTID() const;
    void OnClickCondition();

    Engine::Ref<Engine::GameObject> goItem;
    Engine::Ref<Engine::Text> label_Condition;
    Engine::Ref<Engine::GameObject> selectGroup;
    TeamBuff::TeamBuffInfo* info = nullptr;  // a level of the box's chain
    std::function<void()> onClick;
};

// The box of a level that can be developed: its chain as conditions to browse, the selected
// level's description, time and ratings, and the develop and buy-at-once prices. It sends
// nothing: the team buff box receives the two buttons and closes it on the answer.
// The levels belong to the team buff box's model, which outlives the box's use of them.
class TeamBuffDevelopBoxUI : public UIBase {
public:
    using Chain = std::vector<TeamBuff::TeamBuffInfo*>;

    // The model, when given, is kept while the box shows its levels.
    static TeamBuffDevelopBoxUI* Open(const Chain& chain, TeamBuff::TeamBuffInfo* level,
                                      std::shared_ptr<TeamBuff::TeamBuffInfoList> model = nullptr);
    static void OnClose();

    void Apply(const Chain& chain);
    void SetSelct(TeamBuff::TeamBuffInfo* level);
    void OnClickCondition(int index);
    void OnClickDevelop();
    void OnClickComplete();
    void Close();

    void Init() override;
    bool Shuts() override;

    std::function<void(TeamBuff::TeamBuffInfo*)> onClickDevelop;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickComplete;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    std::vector<Engine::Ref<ConditionItemUI>> uiConditionItems;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Text> label_RemainTime;
    Engine::Ref<Engine::Text> label_Rating;
    Engine::Ref<Engine::GameObject> buttonGroup;
    Engine::Ref<Engine::Image> sprite_DevelopCostType;
    Engine::Ref<Engine::Text> label_Develop;
    Engine::Ref<Engine::Image> sprite_CompleteCostType;
    Engine::Ref<Engine::Text> label_Complete;
    Engine::Ref<Engine::Text> label_Unable;
    Chain lstInfo;
    TeamBuff::TeamBuffInfo* selectInfo = nullptr;
    std::shared_ptr<TeamBuff::TeamBuffInfoList> model;

private:
    void SetCondition(const Chain& chain);
};
