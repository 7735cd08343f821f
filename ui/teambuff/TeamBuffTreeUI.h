#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/TermsInfo.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class GameObjectPool;
class TeamBuffCardKindUI;
class TeamBuffSelectGroupUI;
class UIZoomInOut;
namespace TeamBuff {
class TeamBuffInfo;
class TeamBuffInfoList;
}  // namespace TeamBuff

// One club's team-buff tree: a row per card kind and, over it, the panel of the chain clicked.
// Sends nothing: every action goes back to the team buff box, which shares the model with it.
class TeamBuffTreeUI : public UIBase {
public:
    using Chain = std::vector<TeamBuff::TeamBuffInfo*>;

    void Apply(std::shared_ptr<TeamBuff::TeamBuffInfoList> list);
    void SetCardKind();
    void ActiveSelectGroup(bool active);
    int teamID() const;

    void OnClickGroup(Engine::Vector3 position, const TeamBuff::TermsInfo& terms);
    void OnClickDeveopBuff(const Chain& chain, TeamBuff::TeamBuffInfo* level);
    void OnClickCompleteBuff(TeamBuff::TeamBuffInfo* level);
    void OnClickProgressBuff(TeamBuff::TeamBuffInfo* level);
    void OnClickFinishDevelopBuff(TeamBuff::TeamBuffInfo* level);
    void OnRefresh();
    void OnCloseSelectGroup();

    void Init() override;
    void Clear() override;

    std::function<void(const Chain&, TeamBuff::TeamBuffInfo*)> onClickDevelopBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickCompelteBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickProgressBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickFinishDevelopBuff;
    std::function<void()> onRefresh;
    Engine::Ref<Engine::GameObject> go_CardKind;
    Engine::Ref<TeamBuffSelectGroupUI> uiSelectGroup;
    Engine::Ref<UIZoomInOut> uiZoom;
    std::vector<Engine::Ref<TeamBuffCardKindUI>> lstCardKind;
    Engine::Ref<GameObjectPool> goPool;
    std::shared_ptr<TeamBuff::TeamBuffInfoList> infoList;
};
