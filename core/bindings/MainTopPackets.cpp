#include "core/bindings/MainTopPackets.h"

#include "core/bindings/ShopBoxUIProtocol.h"
#include "core/bindings/TeamManagePackets.h"
#include "core/flow/AppScene.h"
#include "net/answers/DataGlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"

#include <cstdint>

MainTopUI::Links MainTopPackets::Make() {
    using Net::PROTOCOL_TYPE;
    MainTopUI::Links links;
    links.openShop = [] { OpenShop(); };
    links.openTeamManagement = [] { TeamManagePackets::OpenTeamManagement(); };
    links.inCampaign = [] { return AppScene::sceneType() == SceneType::CampaignScene; };
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui, int answer) { Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui); };
    return links;
}

ShopBoxUI::Packets MainTopPackets::Shop() {
    using Net::GProtocol;
    ShopBoxUI::Packets packets;
    packets.sendProductList = [](int group) {
        return GProtocol::OnSend_R_SHOPPRODUCT_LIST(static_cast<std::uint8_t>(group)).isOK();
    };
    packets.sendPurchase = [](int prdUID, int count) { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(prdUID, count).isOK(); };
    packets.makeProtocol = [](ShopBoxUI& box) { return std::make_unique<ShopBoxUIProtocol>(box); };
    return packets;
}

ShopBoxUI* MainTopPackets::OpenShop() { return ShopBoxUI::Open(Shop()); }
