#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class GameObjectPool;
class PlayerTeamBuffSlotItemUI;
class Roster;
class TeamUniformBase;
namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine
namespace Vesk::UI {
class UIButton;
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// What keeps the box's answer pages registered; made by the shell, which knows the network.
class IRosterChangeBoxProtocol {
public:
    virtual ~IRosterChangeBoxProtocol() = default;
};

// One roster slot of the change box: an owned roster to switch to, an unlocked slot to fill by
// copying an owned roster, or a locked slot.
class RosterChangeUI : public UIBase {
public:
    static constexpr int Active = 0;
    static constexpr int Copy = 1;
    static constexpr int Locked = 2;

    void Init() override;
    void Apply(int rosterNumber, int userRosterCount, const std::shared_ptr<Roster>& roster, int state);
    void OnClickRoster();
    void OnRosterSelectChangeValue(int index);
    void OnCopyRoster();
    // The box tells each row whether it holds the one copy choice.
    void SetSelectRoster(bool selected);
    void SetSelectGroup(int index);
    void Update() override;

    std::function<void(int rosterNo)> onChangeRoster;
    std::function<void(int sourceNo, int destNo)> onCopyRoster;
    std::function<void(int rosterNo)> onSelectRoster;

    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_RosterImage;
    std::vector<Engine::Ref<Engine::GameObject>> goState;
    Engine::Ref<Vesk::UI::UILabel> label_RosterRating;
    Engine::Ref<Vesk::UI::UILabel> label_PitcherRatingTitle;
    Engine::Ref<Vesk::UI::UILabel> label_PitcherRating;
    Engine::Ref<Vesk::UI::UILabel> label_BatterRatingTitle;
    Engine::Ref<Vesk::UI::UILabel> label_BatterRating;
    Engine::Ref<Vesk::UI::UILabel> label_UniformTitle;
    Engine::Ref<Vesk::UI::UILabel> label_UniformLimite;
    Engine::Ref<Engine::RawImage> txt_Uniform;
    Engine::Ref<Vesk::UI::UILabel> label_TeamBuffTitle;
    std::vector<Engine::Ref<PlayerTeamBuffSlotItemUI>> teamBuffItems;
    // One per source roster, in roster order.
    std::vector<Engine::Ref<Vesk::UI::UIButton>> button_Roster;
    std::vector<Engine::Ref<Engine::GameObject>> selectGroup;
    std::vector<Engine::Ref<Vesk::UI::UISpriteAtlas>> sprite_Button;
    std::vector<Engine::Ref<Vesk::UI::UILabel>> label_Roster;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_CopyButton;
    Engine::Ref<Vesk::UI::UIButton> btn_Copy;
    Engine::Ref<Vesk::UI::UILabel> label_CopyRoster;
    Engine::Ref<Vesk::UI::UILabel> label_CopyRosterA;
    Engine::Ref<Vesk::UI::UILabel> label_CopyRosterB;
    Engine::Ref<Vesk::UI::UILabel> label_CopyRosterOK;
    Engine::Ref<Vesk::UI::UILabel> label_Lock;

    std::shared_ptr<TeamUniformBase> uniformBase;
    int rosterNo = 0;
    bool isUpdate = false;
    int selectedRoster = 0;
    int state = Locked;

private:
    void ShowUniformTime();
};

// The list of the club's roster slots, where one is made the active roster or filled as a copy.
// Its answer pages live in the protocol its links make, once per box.
class RosterChangeBoxUI : public UIBase {
public:
    static constexpr int Depth = 920;

    // What the box reaches beyond the UI, handed in by whoever opens it.
    struct Links {
        std::function<bool(int rosterNo)> sendChange;
        std::function<bool(int sourceNo, int destNo)> sendCopy;
        std::function<std::unique_ptr<IRosterChangeBoxProtocol>(RosterChangeBoxUI&)> protocolMaker;
    };

    static RosterChangeBoxUI* Open(const Links& links);

    void Init() override;
    bool Shuts() override;
    void SetLinks(const Links& value);
    // The rows anew from the club's rosters and upgrades.
    void Apply();
    void Close() { SetActive(false); }
    void OnChangeRoster(int rosterNo);
    void OnCopyRoster(int sourceNo, int destNo);
    void OnSelectRoster(int rosterNo);

    // The owned roster numbers, in order.
    const std::vector<int>& rosterNos() const { return rosterNos_; }
    const IRosterChangeBoxProtocol* protocol() const { return protocol_.get(); }

    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<GameObjectPool> goPool;
    std::vector<Engine::Ref<RosterChangeUI>> lstRoster;
    Links links;
    std::function<std::unique_ptr<IRosterChangeBoxProtocol>(RosterChangeBoxUI&)> protocolMaker;

private:
    void MakeProtocol();
    std::unique_ptr<IRosterChangeBoxProtocol> protocol_;
    std::vector<int> rosterNos_;
};
