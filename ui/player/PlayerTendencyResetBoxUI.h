/*
 * Declares the box that resets a tendency tree, with the two payment states it shows and the
 * callbacks through which it sends the request and reports its closing.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class Button;
class Graphic;
class Text;
}
namespace PlayerTendency {
class SetInfo;
}

// Clears a card's whole tendency tree, paid with the money of the reset row or with its item.
class PlayerTendencyResetBoxUI : public UIBase {
public:
    // The values double as the button face's colour row.
    VESK_ENUM_NESTED(State, int, (Unavailable, 6), (NoPointsUsed, 96), (Available, 97))

    struct Packets {
        // An itemID of 0 means payment with money; otherwise it is the id of the held item to use
        // up.
        std::function<bool(int cardID, int itemID)> sendPlayerTendencyClear;
    };

    static PlayerTendencyResetBoxUI* OpenBox(PlayerTendency::SetInfo* setInfo, const Packets& packets,
                                             std::function<void(bool)> onClose);
    static void CloseBox();

    void Init() override;
    void Apply(PlayerTendency::SetInfo* info);
    void OnClickUseCash();
    void OnClickUseItem();
    void OnClose();
    void Close();
    bool Shuts() override;

    Engine::Ref<Engine::Graphic> spriteAtlas_Cash;
    Engine::Ref<Engine::Graphic> spriteAtlas_Item;
    Engine::Ref<Engine::Text> label_Notice;
    Engine::Ref<Engine::Text> label_TendencyPoint;
    Engine::Ref<Engine::Text> label_UseCash;
    Engine::Ref<Engine::Text> label_UseItem;
    Engine::Ref<Engine::Button> button_UseCash;
    Engine::Ref<Engine::Button> button_UseItem;
    // A plain pointer that clicks read again after Apply, so the object has to stay alive while
    // the box can be clicked.
    PlayerTendency::SetInfo* setInfo = nullptr;
    // Both states are worked out together in CheckMoneyAndItem and are not refreshed by a click.
    State cashState = State::Unavailable;
    State itemState = State::Unavailable;
    std::function<void(bool)> onClickClose;
    Packets packets;

private:
    void SetString();
    void CheckMoneyAndItem();
    void OnResetOK(int cardID, int itemID);
};
