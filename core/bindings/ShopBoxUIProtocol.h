#pragma once

#include "engine/object/Ref.h"
#include "net/answers/ScreenAnswerSource.h"
#include "ui/shop/ShopBoxUI.h"

// The shop box's two answer pages, registered under its slot for as long as the box keeps
// this protocol; dropping it takes them out.
class ShopBoxUIProtocol : public IShopBoxProtocol {
public:
    ~ShopBoxUIProtocol() override { answers.Clear(); }
    explicit ShopBoxUIProtocol(ShopBoxUI& box);

    Engine::Ref<ShopBoxUI> uiBox;
    ScreenAnswers answers{Net::ScreenAnswerSource::Shared(), UI::ShopBoxUI};
};
