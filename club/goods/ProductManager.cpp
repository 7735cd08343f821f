/*
 * Lists products by UID in order of arrival, using a linear search to decide whether one is
 * already there.
 */
#include "club/goods/ProductManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

std::shared_ptr<Product> ProductManager::UpdateProduct(std::shared_ptr<Product> product) {
    if (!product) return product;
    if (!lstProduct) {
        Engine::Debug::LogError(
            Text::Format("[ProductManager] product {0} before Initialize, not listed", product->prdUID));
        return product;
    }
    // When another object with this UID is listed, the caller gets back its own object, and later
    // changes to that one do not show through FindProduct.
    if (!FindProduct(product->prdUID)) lstProduct->push_back(product);
    return product;
}

std::shared_ptr<Product> ProductManager::FindProduct(int prdUID) const {
    if (!lstProduct) return nullptr;
    for (const auto& product : *lstProduct)
        if (product && product->prdUID == prdUID) return product;
    return nullptr;
}
