#pragma once

#include "club/items/PlayerExpInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class GameObjectPool;
class ItemBase;
class PlayerBase;
class PlayerCard;
class PlayerExpItemUI;

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

// Feeds experience items to one card: a list of the items with the counts held, a count slider
// and a preview of the level reached. The use goes to the opener through onClickUse; when the
// answer has updated the card, Refresh plays the bar filling up to the new total, level by level.
class PlayerExpBoxUI : public UIBase {
public:
    using UseHandler = std::function<void(int cardID, int itemID, int count)>;

    // The count slider: at most the items held and the items the card can still take.
    struct ItemSliderGroup {
        void Apply(const PlayerExpInfo& info);
        void SetSliderValue(int value);
        int value() const;

        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Engine::Text> label_itemCount;
    };

    // The card's level and experience now and after the chosen use.
    struct ExpGroup {
        void Apply(const PlayerExpInfo& info);

        Engine::Ref<Engine::Slider> slider_Curr;
        Engine::Ref<Engine::Text> label_CurrLv;
        Engine::Ref<Engine::Text> label_CurrExp;
        Engine::Ref<Engine::GameObject> goNextGroup;
        Engine::Ref<Engine::Slider> slider_Next;
        Engine::Ref<Engine::Text> label_NextLv;
        Engine::Ref<Engine::Text> label_NextExp;
        Engine::Ref<Engine::Text> label_DiffLv;
        Engine::Ref<Engine::Text> label_DiffExp;
    };

    static PlayerExpBoxUI* Open(const std::shared_ptr<PlayerBase>& card);

    void Init() override;
    bool Shuts() override;

    void Apply(const std::shared_ptr<PlayerBase>& card);
    // After the use's answer: plays the gain effect, then shows the card's new state.
    void Refresh(const std::shared_ptr<PlayerBase>& card);

    void OnClickItem(const std::shared_ptr<ItemBase>& item);
    void OnValueChanged(float value);
    void OnClickUse();
    void OnClose();

    Engine::Ref<Engine::GameObject> cardRoot;
    Engine::Ref<Engine::GameObject> itemRoot;
    Engine::Ref<Engine::Image> img_ItemMask;
    Engine::Ref<Engine::Image> btn_Raycast;
    Engine::Ref<Engine::Button> btn_Use;
    Engine::Ref<Engine::Text> label_Use;
    Engine::Ref<Engine::GameObject> currentGroup;
    Engine::Ref<Engine::GameObject> effectGroup;
    Engine::Ref<Engine::Slider> effectSlider;
    Engine::Ref<Engine::Text> label_EffectExp;
    Engine::Ref<Engine::Text> label_EffectLv;
    ItemSliderGroup itemSliderGroup;
    ExpGroup expGroup;
    float playTime = 3.0f;

    Engine::Ref<PlayerCard> playerCard;
    Engine::Ref<GameObjectPool> goPool;
    PlayerExpInfo expInfo;
    UseHandler onClickUse;
    std::vector<Engine::Ref<PlayerExpItemUI>> lstItem;
    std::vector<std::shared_ptr<ItemBase>> lstItemData;
    int prevExp = 0;
    int prevLevel = 0;
    int prevTotalExp = 0;
    int prevMaxExp = 0;
    bool isEffect = false;

private:
    void FillDisplays();
    void SetItems();
    void SetSelects();
    void SetEffectSlider();
    void SetEffectLabels(int level, int exp, int maxExp);
    void SetEffectMode(bool on);
    int LevelOf(int totalExp) const;
    Engine::Task PlayEffect(std::shared_ptr<PlayerBase> card);

    Engine::Coroutine effectTask_;
};
