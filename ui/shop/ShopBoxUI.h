#pragma once

#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class Product;
struct PurcahseResult;

// What keeps the box's answer pages registered; made by the shell, which knows the network.
class IShopBoxProtocol {
public:
    virtual ~IShopBoxProtocol() = default;
};

// The goods bought with the game's currencies: one entry per listed product. Its answer pages
// live in the protocol it makes when it initialises, through `protocolMaker`, which its opener
// binds.
class ShopBoxUI : public UIBase {
public:
    struct Entry {
        std::shared_ptr<Product> product;  // shared with ProductManager's list
        bool valid = false;
    };

    void Init() override;
    // One entry per product of ProductManager's list, in its order.
    void ApplyList();
    // The entry of the bought product shown anew; nothing when it is not listed.
    void UpdateProduct(const std::shared_ptr<PurcahseResult>& result);

    const std::vector<Entry>& entries() const { return entries_; }
    const IShopBoxProtocol* protocol() const { return protocol_.get(); }

    std::function<std::unique_ptr<IShopBoxProtocol>(ShopBoxUI&)> protocolMaker;

private:
    std::unique_ptr<IShopBoxProtocol> protocol_;
    std::vector<Entry> entries_;
};
