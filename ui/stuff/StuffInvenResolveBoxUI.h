#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class StuffBase;
struct StuffRemoveData;
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
class UITexture;
}  // namespace Vesk::UI

// Asks before a piece is released (dismantled): its picture and name and the price of the
// release. A worn piece can be released too; the answer takes it off its card.
class StuffInvenResolveBoxUI : public UIBase {
public:
    static constexpr int Depth = 950;

    // isReceived is not read.
    static StuffInvenResolveBoxUI* Open(const std::shared_ptr<StuffBase>& entry, bool isReceived,
                                        std::function<bool(int stuffUID)> sendRelease);

    void Init() override;
    bool Shuts() override;
    void Apply(const std::shared_ptr<StuffBase>& entry);
    void OnClickOK();
    void OnClose();

    Engine::Ref<Vesk::UI::UITexture> texture_Icon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_IconBG;
    Engine::Ref<Vesk::UI::UILabel> label_Name;
    Engine::Ref<Vesk::UI::UILabel> label_Notice1;
    Engine::Ref<Vesk::UI::UILabel> label_Notice2;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Cost;
    Engine::Ref<Vesk::UI::UILabel> label_OK;
    Engine::Ref<Vesk::UI::UILabel> label_Cancel;
    std::shared_ptr<StuffBase> stuffBase;
    std::function<bool(int stuffUID)> sendRelease;

private:
    const StuffRemoveData* CostRow() const;
};
