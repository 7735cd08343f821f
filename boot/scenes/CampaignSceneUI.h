#pragma once

#include "core/flow/SubSceneFrame.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIManager.h"

namespace Engine {
class GameObject;
}

// The campaign scene's screen root: one page slot per sub-scene (chapter list, stage map), the
// pages made under go_Root on first show and afterwards only shown and hidden.
class CampaignSceneUI : public UIManager {
public:
    CampaignSceneUI() = default;
    CampaignSceneUI(const CampaignSceneUI& other) : UIManager(other), go_Root(other.go_Root) {}

    void Init() override;
    // The page of the type, shown (made on first use); none for a type without a page.
    UIBase* ActiveUI(CampaignSubSceneType type);
    template <class T>
    T* ActiveUI(CampaignSubSceneType type) {
        return dynamic_cast<T*>(ActiveUI(type));
    }
    void InActiveUI(CampaignSubSceneType type);

    Engine::Ref<Engine::GameObject> go_Root;
};
