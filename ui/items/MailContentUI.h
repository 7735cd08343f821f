#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class ItemIconUI;
class PackageContentInfo;
class PlayerCard;
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One content of a package, a mail attachment or a reward: a player card with its count, or an
// item icon; a received one is marked and dimmed.
class MailContentUI : public UIBase {
public:
    void Apply(const PackageContentInfo* content, bool received);

    Engine::Ref<Engine::GameObject> cardGroup;
    Engine::Ref<Engine::GameObject> itemGroup;
    Engine::Ref<Engine::GameObject> cardRoot;
    Engine::Ref<Vesk::UI::UILabel> label_CardCount;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Dim;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Check;
    Engine::Ref<PlayerCard> cardUI;
    Engine::Ref<ItemIconUI> itemUI;

private:
    void ApplyCard(const PackageContentInfo& content);
};
