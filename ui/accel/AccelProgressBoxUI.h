#pragma once

#include "club/teambuff/AccelProgressInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/DateTime.h"
#include "tables/ExpireTimer.h"
#include "ui/framework/UIBase.h"

#include <cstdint>
#include <functional>
#include <vector>

class AccelProgressItemUI;
class GameObjectPool;

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

// The dialog that finishes a running development early with speed-up items: one kind chosen,
// a count on the slider, the time saved and the cash for items beyond those owned. It sends
// nothing: the confirmed choice goes to the opener's onClickAccel, which checks the cash and
// sends its own request. Closes itself, with any confirmation, when the development ends.
class AccelProgressBoxUI : public UIBase {
public:
    static AccelProgressBoxUI* Open(Engine::DateTime endTime);
    static void Close();

    void Apply(Engine::DateTime endTime);
    // The chosen kind of the offer; null when nothing can be offered.
    AccelProgressItemInfo* selectInfo();

    void OnClickItem(const AccelProgressItemInfo& kind);
    void OnValueChanged(float value);
    void OnClickAccel();
    void OnClickClose();

    void Init() override;
    bool Shuts() override;
    void Update() override;

    Engine::Ref<Engine::Text> label_RemainTime;
    Engine::Ref<Engine::Text> label_Accel;
    Engine::Ref<Engine::Text> label_Count;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<Engine::Button> btn_Accel;
    Engine::Ref<Engine::GameObject> btn_Dia;
    Engine::Ref<Engine::Image> img_Dia;
    Engine::Ref<Engine::Text> label_Cancel;
    Engine::Ref<Engine::Text> label_AccelProgress;
    Engine::Ref<Engine::Text> label_Dia;
    Engine::Ref<GameObjectPool> goPool;
    ExpireTimer remainTime;
    std::vector<Engine::Ref<AccelProgressItemUI>> lstItem;
    AccelProgressInfo info;
    int result = 0;
    std::function<void(const AccelProgressItemInfo&)> onClickAccel;

private:
    // Whole seconds left, the fraction dropped; 0 once expired.
    std::int64_t RemainSeconds() const;
    int SliderValue() const;
    void ShowRemainTime();
    void MarkSelection();
    void SetSliderBounds();
    void SetTextValue();
    void SetButtons();
    void SetCashPrice();
    void SetCashColor();
    void SendChoice();

    int selectIndex_ = -1;
    std::int64_t shownSeconds_ = -1;
};
