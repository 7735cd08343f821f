#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard;

namespace Unit {

// Holds a card widget made on first use under its root, and forwards taps on it.
class UnitCardUI : public UIBase {
public:
    // The first card makes the widget; later ones leave it as it is.
    void Apply(const std::shared_ptr<PlayerBase>& card);
    void SetRaycastTarget(bool value) { (void)value; }
    void OnClickCard(const std::shared_ptr<PlayerBase>& card);

    Engine::Ref<Engine::GameObject> cardRoot;
    bool nullIsEmpty = true;
    Engine::Ref<PlayerCard> uiCard;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickCard;
};

}  // namespace Unit
