#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace TeamBuff {
class TeamBuffInfo;
}
namespace Unit {
class UnitBuffUI;
}

// One level of the panel: its buff view once developed or developing, and the marks of its
// state. A press opens the box that fits the level through the panel.
class TeamBuffItemUI : public UIBase {
public:
    void Apply(TeamBuff::TeamBuffInfo* level);
    void SetSelect(bool value);
    void Clear() override { info = nullptr; }
    int buffTID() const;
    void OnCickBuff();

    std::function<void(TeamBuff::TeamBuffInfo*)> onClickDevelopBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickCompleteBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickProgressBuff;
    std::function<void(int)> onClickBuff;
    Engine::Ref<Engine::GameObject> activeGroup;
    Engine::Ref<Unit::UnitBuffUI> uiBuff;
    Engine::Ref<Engine::GameObject> possibleGroup;
    Engine::Ref<Engine::GameObject> progressGroup;
    Engine::Ref<Engine::GameObject> selectGroup;
    TeamBuff::TeamBuffInfo* info = nullptr;
};
