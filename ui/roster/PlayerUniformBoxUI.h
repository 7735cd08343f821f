#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class GameObjectPool;
class Roster;
class TeamUniformInfo;
namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}
namespace Vesk::UI {
class UIButton;
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One owned uniform: its picture, the rosters that wear it and its state or remaining time,
// which ticks every frame until the expiry.
class PlayerUniformItemUI : public UIBase {
public:
    void Apply(const std::shared_ptr<TeamUniformInfo>& value, bool isItem);
    void Apply(const std::shared_ptr<TeamUniformInfo>& value, bool equip, bool isItem);
    void SetSelect(bool selected);
    void OnClickUniform();
    void Update() override;
    int uniformID() const;

    std::function<void(const std::shared_ptr<TeamUniformInfo>&)> onClickUniform;
    Engine::Ref<Engine::RawImage> texture_Uniform;
    Engine::Ref<Vesk::UI::UILabel> label_State;
    std::vector<Engine::Ref<Engine::GameObject>> sprite_Roster;
    Engine::Ref<Engine::GameObject> selectGroup;
    std::shared_ptr<TeamUniformInfo> info;
    bool isEquip = false;
    bool isUpdate = false;

private:
    void ShowRemainTime();
};

// Chooses which owned uniform a roster wears. It sends nothing: the opener hands in what the
// equip button does with the chosen uniform id.
class PlayerUniformBoxUI : public UIBase {
public:
    static constexpr int Depth = 930;

    static PlayerUniformBoxUI* Open(const std::shared_ptr<Roster>& roster, std::function<void(int uniformID)> onClickEquip);
    static void OnClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Apply(const std::shared_ptr<Roster>& roster);
    void SetEquipButton(bool enabled);
    void OnClickUniform(const std::shared_ptr<TeamUniformInfo>& value);
    void OnClickEquip();
    void Close() { SetActive(false); }

    std::function<void(int uniformID)> onClickEquip;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<PlayerUniformItemUI> uiEquipUniform;
    Engine::Ref<Vesk::UI::UILabel> label_EquipUniformDesc;
    Engine::Ref<Engine::GameObject> openGroup;
    Engine::Ref<Engine::GameObject> selectUniformGroup;
    Engine::Ref<PlayerUniformItemUI> uiSelectUniform;
    Engine::Ref<Vesk::UI::UILabel> label_selectUniformDesc;
    Engine::Ref<Engine::GameObject> go_Item;
    Engine::Ref<Vesk::UI::UIButton> button_Equip;
    std::vector<std::shared_ptr<TeamUniformInfo>> lstInfo;
    std::vector<Engine::Ref<PlayerUniformItemUI>> lstItem;
    Engine::Ref<GameObjectPool> goPool;
    int equipUniformID = 0;
    int rosterNo = 0;
    std::shared_ptr<TeamUniformInfo> selectUniformInfo;
};
