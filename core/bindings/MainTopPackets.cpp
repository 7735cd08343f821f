/*
 * Supplies the top bar with its shop and team entries, a scene check and its answer pages. Shop
 * builds a separate packet set, which OpenShop makes anew for each opening.
 */
#include "core/bindings/MainTopPackets.h"

#include "core/bindings/ShopBoxUIProtocol.h"
#include "core/bindings/TeamManagePackets.h"
#include "core/flow/AppScene.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"

#include <cstdint>

MainTopUI::Links MainTopPackets::Make() {
    MainTopUI::Links links;
    links.openShop = [] { OpenShop(); };
    links.openTeamManagement = [] { TeamManagePackets::OpenTeamManagement(); };
    // The scene is read at each call, so the result follows scene changes made after the links
    // were built.
    links.inCampaign = [] { return AppScene::sceneType() == SceneType::CampaignScene; };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::MainTopUI);
    return links;
}

ShopBoxUI::Packets MainTopPackets::Shop() {
    using Net::GProtocol;
    ShopBoxUI::Packets packets;
    packets.sendProductList = [](int group) {
        // The cast keeps the low eight bits, so group must lie in 0 to 255.
        return GProtocol::OnSend_R_SHOPPRODUCT_LIST(static_cast<std::uint8_t>(group)).isOK();
    };
    packets.sendPurchase = [](int prdUID, int count) { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(prdUID, count).isOK(); };
    packets.makeProtocol = [](ShopBoxUI& box) { return std::make_unique<ShopBoxUIProtocol>(box); };
    return packets;
}

ShopBoxUI* MainTopPackets::OpenShop() { return ShopBoxUI::Open(Shop()); }
