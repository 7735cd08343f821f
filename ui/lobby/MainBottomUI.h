#pragma once

#include "base/EnumNames.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Unit {
class UnitTweener;
}
namespace Vesk::UI {
class UIButton;
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

namespace MainLobby {
VESK_ENUM(MenuIconType, int, (Player, 0), (Mission, 1), (Mail, 2), (Inven, 3), (Friend, 4), (Option, 5), (Max, 6))
}

// One icon of the bottom bar's menu row; its button reports the icon's own type.
class MainLobbyMenuIconUI : public UIBase {
public:
    void Init() override;
    void Apply(MainLobby::MenuIconType type);
    void OnClickMenu();

    static std::string NormalSprite(MainLobby::MenuIconType type);
    static std::string SelectSprite(MainLobby::MenuIconType type);

    std::function<void(MainLobby::MenuIconType)> onClickMenu;
    MainLobby::MenuIconType menuType = MainLobby::MenuIconType::Max;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Vesk::UI::UIButton> button_Menu;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_MenuIcon;
    Engine::Ref<Vesk::UI::UILabel> label_MenuName;
};

// The menu along the bottom of the lobby and campaign screens: a fold-out row of six icons. One
// static screen for the whole run, made on the first Active.
class MainBottomUI : public UIBase {
public:
    // The boxes the three content entries open, handed in by the shell that binds them.
    struct Links {
        std::function<void()> openPlayer;
        std::function<void()> openMail;
        std::function<void()> openInven;
    };

    // Makes the bar when there is none, then shows or hides it; the bar keeps the links it has.
    static void Active(bool isActive);
    // As above, and the bar takes these links.
    static void Active(bool isActive, const Links& links);
    static void Hide();
    static void Refresh();
    // The live bar, or none.
    static MainBottomUI* Get() { return instance.get(); }

    void Init() override;
    void Apply();
    void SetMenuIcons(MainLobby::MenuIconType type);
    void OnToggleMenuOpen();
    void OnClickMenu(MainLobby::MenuIconType type);
    bool isOpenMenu() const { return isOpenMenu_; }

    // The icon row and the toggle image of the fold-out.
    std::function<void(MainLobby::MenuIconType)> onClickMenu;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_MenuOpenIcon;
    Engine::Ref<Engine::GameObject> rootMenus;
    std::vector<Engine::Ref<MainLobbyMenuIconUI>> uiMenuIcons;
    // The fold-out of the icon row: played forward to open, rewound to close.
    Engine::Ref<Unit::UnitTweener> dotMenu;
    Links links;

private:
    static void Open(const char* name, const std::function<void()>& open);
    void SetOpenState(bool open);

    static inline Engine::Ref<MainBottomUI> instance;
    bool isOpenMenu_ = false;
};
