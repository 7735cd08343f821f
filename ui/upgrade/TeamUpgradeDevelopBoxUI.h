#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

class TeamUpgradeCompleteGroupUI;
class TeamUpgradeDevelopGroupUI;
class TeamUpgradeRuneBase;

// The box of one upgrade node: the development page for every state but complete, the
// completion page for a complete node. Its opener sets the callbacks right after Open.
class TeamUpgradeDevelopBoxUI : public UIBase {
public:
    static TeamUpgradeDevelopBoxUI* Open(TeamUpgradeRuneBase* node);
    static void Close();

    void Apply(TeamUpgradeRuneBase* node);
    void Refresh(TeamUpgradeRuneBase* node);
    void SetActiveGroup(TeamUpgradeRuneBase* node);
    void OnClickClose();

    void Init() override;
    bool Shuts() override;

    Engine::Ref<TeamUpgradeDevelopGroupUI> developGroupUI;
    Engine::Ref<TeamUpgradeCompleteGroupUI> completeGroupUI;
    std::function<void(TeamUpgradeRuneBase*)> onClickDevelop;
    std::function<void(TeamUpgradeRuneBase*, int)> onClickImmediate;
    std::function<void(bool)> onClickClose;
};
