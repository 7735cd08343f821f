#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class BoxFrameUI;
class GameObjectPool;
class StuffBase;
class StuffChangeGroupUI;
class StuffGroupUI;
class StuffItemUI;

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace PlayerDetail {
class ChangeStuffInfo;
}

// The equipment choice box of one slot: the owned, unworn pieces that fit it, the slot's piece
// beside the chosen one, and a confirm that hands the choice to the opener, which sends the
// equip request. The box stays open until the answer closes it.
class StuffBoxUI : public UIBase {
public:
    static StuffBoxUI* Open(const std::shared_ptr<PlayerDetail::ChangeStuffInfo>& info);
    static void OnClose();

    void Apply(const std::shared_ptr<PlayerDetail::ChangeStuffInfo>& info);
    void OnClickItem(const std::shared_ptr<StuffBase>& entry);
    void OnClickEquip();
    void OnClickClose();

    void Init() override;
    bool Shuts() override;

    const std::vector<Engine::Ref<StuffItemUI>>& items() const { return items_; }

    Engine::Ref<BoxFrameUI> frameUI;
    Engine::Ref<Engine::GameObject> goListRoot;
    Engine::Ref<StuffGroupUI> uiStuffGroup;
    Engine::Ref<StuffChangeGroupUI> uiChangeGroup;
    Engine::Ref<Engine::Button> btn_Equip;
    Engine::Ref<Engine::Text> label_Equip;
    std::shared_ptr<PlayerDetail::ChangeStuffInfo> changeInfo;
    std::function<void(const std::shared_ptr<StuffBase>& entry)> onClickEquip;
    std::function<void(int uID)> onClickUnEquip;

private:
    void SetStuffItem();

    Engine::Ref<GameObjectPool> pool_;
    std::vector<Engine::Ref<StuffItemUI>> items_;
};
