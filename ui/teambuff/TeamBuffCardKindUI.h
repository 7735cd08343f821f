#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/TermsInfo.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <vector>

class TeamBuffGroupUI;
struct TeamBuffSortData;
namespace TeamBuff {
class TeamBuffInfo;
class TeamBuffInfoList;
}  // namespace TeamBuff
namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The name and emblem of a card-kind row.
class CardKindUI : public UIBase {
public:
    void Apply(int cardKind);

    Engine::Ref<Engine::Image> sprite_Emblem;
    Engine::Ref<Engine::Text> label_Name;
};

// The connector of a card-kind row to the row above: open, or locked with its condition.
class ConnectUI : public UIBase {
public:
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<Engine::GameObject> openGroup;
    Engine::Ref<Engine::GameObject> LockGroup;
    Engine::Ref<Engine::Text> label_LockDesc;
};

// One card kind of a club's tree: its background, name, connector and one group widget per
// chain. The group widgets are laid out in the template, each with its group type; they are
// shown by position and filled by type.
class TeamBuffCardKindUI : public UIBase {
public:
    void Apply(const TeamBuffSortData& entry, TeamBuff::TeamBuffInfoList& infoList);
    void OnClickGroup(Engine::Vector3 position, const TeamBuff::TermsInfo& terms);
    void OnClickFinishDevelop(TeamBuff::TeamBuffInfo* level);
    void OnRefresh();

    void Init() override;

    std::function<void(Engine::Vector3, const TeamBuff::TermsInfo&)> onClickGroup;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickFinishDevelop;
    std::function<void()> onRefresh;
    Engine::Ref<Engine::Image> sprite_BG;
    Engine::Ref<CardKindUI> uiCardKind;
    Engine::Ref<ConnectUI> uiConnect;
    std::vector<Engine::Ref<TeamBuffGroupUI>> uiGroups;
    int teamID = 0;
    int cardKind = 0;

private:
    void SetConnect(const TeamBuff::TeamBuffInfoList& infoList, bool first, bool open);
    void SetGroups(const TeamBuffSortData& entry, TeamBuff::TeamBuffInfoList& infoList, bool open);
};
