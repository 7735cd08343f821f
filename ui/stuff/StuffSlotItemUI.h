#pragma once

#include "club/card/PlayerBaseStuffment.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <string>

class StuffBase;
class StuffToolTipUI;
struct StuffData;

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// One of a card's five equipment slots on the equipment page. A tap on a worn slot opens its
// tool tip (change, unequip); on an empty one the choice box, unless the slot is locked or
// nothing fits. The slot record is the card's own and is read only.
class StuffSlotItemUI : public UIBase {
public:
    // Default name and picture of an empty slot by side; slot numbers above 4 have none.
    struct SlotDefault {
        int nameID = 0;
        std::string picture;
    };
    static SlotDefault GetSlotDefault(int slot, bool isPitcher);

    // Nothing without a slot record.
    void Apply(int playerID, bool pitcher, const PlayerBase::SlotUnit* slotRecord);
    void SetSelected(bool value);
    void ToolTipActive();
    void ChangeEquip();
    void OnClickItem();
    void OnClickEquip(const std::shared_ptr<StuffBase>& entry);
    void OnClickUnEquip(int uID);

    const StuffData* stuffData() const;
    bool isValid() const { return stuffData() != nullptr; }
    bool isEquip() const { return slotUnit_ && slotUnit_->isEquip(); }

    int slot = 0;
    bool isLeft = false;
    int playerTID = 0;
    bool isPitcher = false;
    Engine::Ref<Engine::GameObject> goLeft;
    Engine::Ref<Engine::GameObject> goRight;
    Engine::Ref<Engine::Image> img_Lock;
    Engine::Ref<Engine::Image> img_Select;
    Engine::Ref<Engine::RawImage> texture_Default;
    Engine::Ref<Engine::RawImage> texture_Item;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Frame;
    Engine::Ref<Engine::Text> label_DefaultName;
    Engine::Ref<Engine::Text> label_ItemName;
    Engine::Ref<Engine::Text> label_AddStat;
    Engine::Ref<Engine::GameObject> goTooltipRoot;
    Engine::Ref<StuffToolTipUI> uiToolTip;
    std::function<void(int slot)> onClickItem;
    std::function<void(const std::shared_ptr<StuffBase>& entry)> onClickEquip;
    std::function<void(int uID)> onClickUnEquip;

private:
    void SetAddStat();
    void SetUIActive();
    void SetTexture();
    void CloseToolTip();

    // The card's own record, owned by the card the page shows; refilled whenever the page applies.
    const PlayerBase::SlotUnit* slotUnit_ = nullptr;
};
