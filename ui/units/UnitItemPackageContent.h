/*
 * Declares a package entry view that is driven through Apply, which calls the other setters
 * itself. SetPlayerCard and SetItemIcon each show their own group without hiding the other, so a
 * direct caller needs Refresh first.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class ItemBase;
class ItemIconUI;
class PackageContentInfo;
class PlayerCard;

namespace Engine {
class Slider;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

namespace Unit {

// One entry of an opened package: a player card with its enchant progress and the count
// received, or an item icon with its name.
class UnitItemPackageContent : public UIBase {
public:
    void Init() override;
    // A null entry leaves the view unchanged.
    void Apply(const PackageContentInfo* content);
    void Refresh();
    void SetContentByType(const PackageContentInfo& content);
    void SetPlayerCard(const PackageContentInfo& content);
    void SetItemIcon(const PackageContentInfo& content);
    void SetNewPlayer(bool value);
    // A needed value below 1 stands for no further target and gives a full bar.
    void SetCardSlider(int owned, int needed);
    void SetEnchant(int level);
    void SetCardCount(int count);
    void SetItemName(const ItemBase& item);

    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_NewPlayer;
    // Shown only for a card without copies, the reverse of the progress widgets.
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_JokerNewPlayer;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_SliderFill;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_EnchantBG;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Podium;
    Engine::Ref<Vesk::UI::UILabel> label_CardCount;
    Engine::Ref<Vesk::UI::UILabel> label_CardEnchant;
    Engine::Ref<Vesk::UI::UILabel> label_CardSlider;
    Engine::Ref<Vesk::UI::UILabel> label_ItemName;
    // Set by Init from the card prefab when cardRoot is present.
    Engine::Ref<PlayerCard> cardUI;
    Engine::Ref<ItemIconUI> itemIcon;
    Engine::Ref<Engine::GameObject> cardGroup;
    Engine::Ref<Engine::GameObject> itemGroup;
    Engine::Ref<Engine::GameObject> cardRoot;
    Engine::Ref<Engine::Slider> slider_enchant;
};

}  // namespace Unit
