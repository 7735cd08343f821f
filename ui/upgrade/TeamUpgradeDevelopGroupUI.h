#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class BoxFrameUI;
class TeamUpgradeRuneBase;

// The development page of a node: its effect, time and rating, the price of a timed
// development and of an immediate one. While the node develops the develop button becomes the
// speed-up button and the immediate price follows the time left.
class TeamUpgradeDevelopGroupUI : public UIBase {
public:
    void Init() override;
    void Apply(TeamUpgradeRuneBase* node);
    void OnClickDevelop();
    void OnClickImmediate();

    void Update() override;

    // The price of finishing at once: a begun minute counts whole.
    static int ImmediatePrice(std::int64_t remainSeconds);
    // The frame title of a node: its name without line breaks.
    static std::string TitleText(int nameID);
    // The effect text of an operator and value; empty for an unknown operator.
    static std::string ValueText(int operatorString, int value);

    Engine::Ref<Engine::Text> label_DescTitle;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Text> label_Value;
    Engine::Ref<Engine::Text> label_TimeTitle;
    Engine::Ref<Engine::Text> label_Time;
    Engine::Ref<Engine::Text> label_RatingTitle;
    Engine::Ref<Engine::Text> label_Rating;
    Engine::Ref<Engine::Text> label_Fast;
    Engine::Ref<Engine::Text> label_Develop;
    Engine::Ref<Engine::Text> label_DevelopValue;
    Engine::Ref<Engine::Image> img_DevelopIcon;
    Engine::Ref<Engine::Image> img_ImmediateIcon;
    Engine::Ref<Engine::Text> label_ImmediateValue;
    Engine::Ref<Engine::Text> label_Immediate;
    Engine::Ref<BoxFrameUI> boxUI;
    TeamUpgradeRuneBase* runeBase = nullptr;
    std::int32_t developImmediateValue = 0;
    std::function<void(TeamUpgradeRuneBase*)> onClickDevelop;
    std::function<void(TeamUpgradeRuneBase*, int)> onClickImmeidate;
    std::function<void()> onClose;

private:
    bool IsDeveloping() const;
    void SetImmediateValue();
    void SetColors();

    std::int64_t shownSeconds_ = -1;
};
