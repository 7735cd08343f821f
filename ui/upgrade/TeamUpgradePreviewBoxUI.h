#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}
class GameObjectPool;

// One row of the upgrade preview.
class TeamUpgradePreviewItemUI : public UIBase {
public:
    Engine::Ref<Engine::Text> label_Title;
};

// The sum of every completed upgrade effect, one row per upgrade type that has one.
class TeamUpgradePreviewBoxUI : public UIBase {
public:
    static TeamUpgradePreviewBoxUI* Open();

    void Apply();
    void OnClickClose();

    void Init() override;
    bool Shuts() override;

    // The row text of an upgrade type; empty when its first node's operator is unknown.
    static std::string RowText(int type, int total);

    Engine::Ref<Engine::Text> label_DescTitle;
    Engine::Ref<Engine::Text> label_OK;
    Engine::Ref<Engine::Text> label_NonUpgrade;
    Engine::Ref<Engine::GameObject> goLine;
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<GameObjectPool> goPool;
    std::function<void(bool)> onClickClose;
};
