#include "core/bindings/ShopBoxUIProtocol.h"

#include "club/goods/PurcahseResult.h"

ShopBoxUIProtocol::ShopBoxUIProtocol(ShopBoxUI& box) : uiBox(&box) {
    pk.Regist(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_LIST, UI::ShopBoxUI, [box = uiBox] {
        if (box) box->ApplyList();
    });
    pk.Regist<PurcahseResult>(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE, UI::ShopBoxUI,
                              std::function<void(std::shared_ptr<PurcahseResult>)>([box = uiBox](std::shared_ptr<PurcahseResult> result) {
                                  if (box) box->UpdateProduct(result);
                              }));
}
