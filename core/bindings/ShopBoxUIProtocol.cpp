/*
 * Routes the product list and purchase answers to the shop box; each handler tests its own copy of
 * uiBox before using it.
 */
#include "core/bindings/ShopBoxUIProtocol.h"

#include "club/goods/PurcahseResult.h"

ShopBoxUIProtocol::ShopBoxUIProtocol(ShopBoxUI& box) : uiBox(&box) {
    answers.On(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_LIST, [box = uiBox] {
        if (box) box->ApplyList();
    });
    answers.On<PurcahseResult>(Net::PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE, [box = uiBox](std::shared_ptr<PurcahseResult> result) {
        if (box) box->UpdateProduct(result);
    });
}
