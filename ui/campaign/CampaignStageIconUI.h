#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

namespace Campaign {
class StageBase;
}
namespace Engine {
class GameObject;
}
class ItemIconUI;
class PlayerBase;
class PlayerCard;
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One stage of the stage map, on its path: open or locked, cleared, its reward and whether it
// was taken. A tap opens the stage only when it is open, claims the reward only when it may.
class CampaignStageIconUI : public UIBase {
public:
    // Nothing for null.
    void Apply(const std::shared_ptr<Campaign::StageBase>& stage, int stageIndex, bool isOpen, bool isLastUnit);
    void OnClickStage();
    void OnClickItem();
    // The select button of a card reward claims; a tap on the card only tells.
    void OnClickCardSelect();
    void OnClickCard();
    // A tap on the reward card: it only tells why it cannot be claimed there.
    void OnClickCard(const std::shared_ptr<PlayerBase>& card);
    void OnClickFinishReward();

    std::function<void(const std::shared_ptr<Campaign::StageBase>&)> onClickStage;
    std::function<void(int stageID)> onClickRewardItem;

    Engine::Ref<Engine::GameObject> rewardObj;
    Engine::Ref<Vesk::UI::UILabel> label_Item;
    Engine::Ref<Engine::GameObject> isLockObj;
    Engine::Ref<Engine::GameObject> isReceiveObj;
    Engine::Ref<Engine::GameObject> rewardCard;
    Engine::Ref<Engine::GameObject> selectReward;
    Engine::Ref<Vesk::UI::UILabel> label_Rec;
    Engine::Ref<Engine::GameObject> rewardItem;
    Engine::Ref<Engine::GameObject> currStageIcon;
    Engine::Ref<Engine::GameObject> lineObj;
    Engine::Ref<Engine::GameObject> isLineOnObj;
    Engine::Ref<Engine::GameObject> isClearObj;
    Engine::Ref<Engine::GameObject> mainIcon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> typeIcon;
    Engine::Ref<ItemIconUI> itemPrefab;
    Engine::Ref<PlayerCard> cardPrefab;

    bool isOpenStage = false;
    int index = 0;
    std::shared_ptr<Campaign::StageBase> sBase;

private:
    void ApplyItemReward();
    void ApplyCardReward();
    static void ShowFirstSkill(PlayerCard& card);
    // A toast when the reward cannot be claimed; true when it can.
    bool RewardClaimable() const;
};
