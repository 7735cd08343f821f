#pragma once

#include "engine/object/Ref.h"
#include "net/answers/PacketRegister.h"
#include "ui/shop/ShopBoxUI.h"

// The shop box's two answer pages, registered under its slot for as long as the box keeps
// this protocol; dropping it clears the register.
class ShopBoxUIProtocol : public IShopBoxProtocol {
public:
    // Clears the register: the slot's pages go, whoever registered them last.
    ~ShopBoxUIProtocol() override { pk.Clear(); }
    explicit ShopBoxUIProtocol(ShopBoxUI& box);

    Engine::Ref<ShopBoxUI> uiBox;
    PacketRegister pk;
};
