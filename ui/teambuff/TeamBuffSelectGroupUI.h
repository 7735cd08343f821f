#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/TermsInfo.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string_view>
#include <vector>

class TeamBuffGroupUI;
class TeamBuffItemUI;
namespace TeamBuff {
class TeamBuffInfo;
}

// The panel over the tree with one chain's levels, laid out by the chain's length from one of
// the item-group templates; the objects it made go when the next chain is shown.
class TeamBuffSelectGroupUI : public UIBase {
public:
    using Chain = std::vector<TeamBuff::TeamBuffInfo*>;

    // The item-group template of a chain of that many levels; empty outside 2 to 5.
    static std::string_view ItemGroupName(std::size_t levels);

    void Apply(Engine::Vector3 position, Engine::Vector3 scale, const TeamBuff::TermsInfo& terms, const Chain& chain, bool open);
    void SetBuffItem();
    void Reset();
    void Close();

    void OnClickBuff(int buffTID);
    void OnClickDevelopBuff(TeamBuff::TeamBuffInfo* level);
    void OnClickCompleteBuff(TeamBuff::TeamBuffInfo* level);
    void OnClickProgressBuff(TeamBuff::TeamBuffInfo* level);

    void Init() override;
    void Clear() override;

    std::function<void(const Chain&, TeamBuff::TeamBuffInfo*)> onClickDevelopBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickCompleteBuff;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickProgressBuff;
    std::function<void()> onRefresh;
    std::function<void()> onClose;
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<TeamBuffGroupUI> uiGroup;
    Engine::Ref<Engine::GameObject> go_Item;
    std::vector<Engine::Ref<Engine::GameObject>> lstObj;
    std::vector<Engine::Ref<TeamBuffItemUI>> lstItem;
    Chain lstInfo;
};
