#pragma once

#include "ui/lobby/MainTopUI.h"
#include "ui/shop/ShopBoxUI.h"

// The top bar bound to the game server and the scene flow: its answer pages, the scene it stands
// in, and the shop box it opens with the shop's requests.
class MainTopPackets {
public:
    static MainTopUI::Links Make();
    static ShopBoxUI::Packets Shop();
    static ShopBoxUI* OpenShop();
};
