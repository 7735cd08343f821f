#pragma once

#include "base/Singleton.h"
#include "club/goods/Product.h"

#include <memory>
#include <optional>
#include <vector>

// The shop's products in the order of the last list answer. Prepared at every login with the
// other managers and dropped by AppData's tear-down.
class ProductManager : public Singleton<ProductManager> {
public:
    void Initialize() { lstProduct.emplace(); }
    void Destroy() { lstProduct.reset(); }
    void Clear() {
        if (lstProduct) lstProduct->clear();
    }

    // Listed unless a product of its UID already is (the first of a UID is kept); the given
    // product either way.
    std::shared_ptr<Product> UpdateProduct(std::shared_ptr<Product> product);
    std::shared_ptr<Product> FindProduct(int prdUID) const;

    // Absent before Initialize and after Destroy.
    std::optional<std::vector<std::shared_ptr<Product>>> lstProduct;

protected:
    ProductManager() = default;
};
