#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/TermsInfo.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <optional>
#include <vector>

namespace TeamBuff {
class TeamBuffInfo;
// The summary of one chain: Progress while a development runs or waits to be taken, Active
// once a level is complete.
VESK_ENUM(GroupState, int, (None, 0), (Progress, 1), (Active, 2))
}  // namespace TeamBuff
namespace Engine {
class Image;
class Text;
class UIEffect;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}

// One chain of a card-kind row (pitchers, batters or a season year): its state marks, and the
// watch that turns a running development into a finished one on screen. Its levels belong to
// the team buff box's model.
class TeamBuffGroupUI : public UIBase {
public:
    using Chain = std::vector<TeamBuff::TeamBuffInfo*>;

    // Terms, watched level and chain dropped.
    void Empty();
    void Apply(const TeamBuff::TermsInfo& terms, const Chain& chain, bool open);
    void SetSelect(bool value);
    void SetRaycase(bool value);
    void SetGroupType(TeamBuff::GroupType type) { groupType = type; }
    bool isFilled() const { return sInfo.has_value(); }
    int teamID() const { return sInfo ? sInfo->teamGroupTID : 0; }
    int cardKind() const { return sInfo ? sInfo->cardKind : 0; }
    int groupID() const { return sInfo ? sInfo->groupID : 0; }
    // The first level in development whose time is up; null when none.
    TeamBuff::TeamBuffInfo* FinishedLevel() const;
    void OnClickGroup();

    void Init() override;
    void Update() override;

    std::function<void(Engine::Vector3, const TeamBuff::TermsInfo&)> onClickGroup;
    std::function<void()> onClickClose;
    std::function<void(TeamBuff::TeamBuffInfo*)> onClickFinishDevelop;
    std::function<void()> onRefresh;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Engine::Text> label_Name;
    Engine::Ref<Engine::Image> sprite_BG;
    Engine::Ref<Engine::GameObject> inactiveGroup;
    Engine::Ref<Engine::GameObject> progressGroup;
    Engine::Ref<Engine::GameObject> completeGroup;
    Engine::Ref<Engine::GameObject> selectGroup;
    Engine::Ref<Engine::Image> sprite_Raycast;
    std::vector<Engine::Ref<Engine::UIEffect>> greyEffects;
    TeamBuff::GroupType groupType = TeamBuff::GroupType::None;
    std::optional<TeamBuff::TermsInfo> sInfo;
    Chain lstInfo;
    TeamBuff::TeamBuffInfo* progressInfo = nullptr;
    TeamBuff::GroupState state = TeamBuff::GroupState::None;
    bool isUpdate = false;
    bool isOpen = false;
};
