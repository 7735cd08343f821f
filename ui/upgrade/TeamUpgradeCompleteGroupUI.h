/*
 * Declares the page the develop box shows for a completed node; the box points onClickOK at its
 * own closing before calling Init, and hands over the node through Apply.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class Text;
}
class BoxFrameUI;
class TeamUpgradeRuneBase;

// The page of a completed node: its effect.
class TeamUpgradeCompleteGroupUI : public UIBase {
public:
    void Init() override;
    void Apply(const TeamUpgradeRuneBase* node);
    void OnClickOK();

    Engine::Ref<Engine::Text> label_DescTitle;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Text> label_Value;
    Engine::Ref<Engine::Text> label_OK;
    Engine::Ref<BoxFrameUI> boxUI;
    std::function<void()> onClickOK;
};
