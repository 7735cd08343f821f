/*
 * Runs the fold-out bottom menu as one shared bar that the static calls make on demand, show, hide
 * and refresh. Init wires each icon's tap to the bar's onClickMenu, which leads to OnClickMenu;
 * there the icon's type picks one of the handed-in links or a short notice. Links arrive through
 * the second Active, so a bar that never got them logs an error when a content entry is tapped.
 * Folding is separate: OnToggleMenuOpen flips one flag, and the row, the toggle image and the
 * tween follow it.
 */
#include "ui/lobby/MainBottomUI.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "ui/anim/UnitTweener.h"
#include "ui/framework/MainUI.h"
#include "ui/message/MessageUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

using MainLobby::MenuIconType;

VESK_COMPONENT(MainLobbyMenuIconUI, "MainLobbyMenuIconUI", UIBase) {
    f.Field("menuType", &MainLobbyMenuIconUI::menuType);
    f.Field("root", &MainLobbyMenuIconUI::root);
    f.Field("button_Menu", &MainLobbyMenuIconUI::button_Menu);
    f.Field("sprite_MenuIcon", &MainLobbyMenuIconUI::sprite_MenuIcon);
    f.Field("label_MenuName", &MainLobbyMenuIconUI::label_MenuName);
}

VESK_COMPONENT(MainBottomUI, "MainBottomUI", UIBase) {
    f.Field("sprite_MenuOpenIcon", &MainBottomUI::sprite_MenuOpenIcon);
    f.Field("rootMenus", &MainBottomUI::rootMenus);
    f.Field("uiMenuIcons", &MainBottomUI::uiMenuIcons);
    f.Field("dotMenu", &MainBottomUI::dotMenu);
}

namespace {
[[maybe_unused]] const bool bottomMethods =
    (Engine::Methods<MainBottomUI>::Register("OnToggleMenuOpen", &MainBottomUI::OnToggleMenuOpen),
     Engine::Methods<MainLobbyMenuIconUI>::Register("OnClickMenu", &MainLobbyMenuIconUI::OnClickMenu), true);

// Max is the end marker and counts as no menu, which keeps it from being used as an index into the
// names in Init.
bool IsMenu(MenuIconType type) { return type >= MenuIconType::Player && type < MenuIconType::Max; }

// Sprite numbers start at 1 while the enum starts at 0: NORMAL with Mail (2) gives
// M_BTN_MENU_NORMAL_003. A type outside the menu gives "-".
std::string SpriteOf(const char* kind, MenuIconType type) {
    if (!IsMenu(type)) return "-";
    return Text::Format("M_BTN_MENU_{0}_{1:D3}", kind, static_cast<int>(type) + 1);
}

void Notice(const char* text) { MessageUI::Active(text, MessageUI::Type::Check, 2.0f); }
}  // namespace

void MainLobbyMenuIconUI::Init() {
    UIBase::Init();
    // One string id per menu type, in enum order, so Mail (2) reads 1021005. A new type before Max
    // needs its entry here too, or the index runs past the end.
    constexpr int names[] = {1021003, 1021004, 1021005, 1021006, 1021007, 1021008};
    if (label_MenuName)
        label_MenuName->SetText(IsMenu(menuType) ? Manage::Utility::GetString(names[static_cast<int>(menuType)])
                                                 : std::string("-"));
}

void MainLobbyMenuIconUI::Apply(MenuIconType) {}

void MainLobbyMenuIconUI::OnClickMenu() {
    if (onClickMenu) onClickMenu(menuType);
}

std::string MainLobbyMenuIconUI::NormalSprite(MenuIconType type) { return SpriteOf("NORMAL", type); }
std::string MainLobbyMenuIconUI::SelectSprite(MenuIconType type) { return SpriteOf("SELECT", type); }

void MainBottomUI::Active(bool isActive) {
    if (!instance) {
        instance = MainUI::ActiveUI<MainBottomUI>(eUIRootType::Camera, UI::MainBottomUI, UIResc("Common", "MainBottomUI"), 900,
                                                  true, true);
        if (!instance) {
            Engine::Debug::LogError("[MainBottomUI] the bottom bar Common/MainBottomUI could not be opened");
            return;
        }
        instance->Apply();
    }
    instance->SetActive(isActive);
    // In front of the screen the scene made after the bar, as the top bar does.
    if (isActive) instance->transform()->SetAsLastSibling();
}

// The links are stored after the bar exists, and are dropped if it could not be made. Nothing
// reads them before a tap, so this order is enough.
void MainBottomUI::Active(bool isActive, const Links& value) {
    Active(isActive);
    if (instance) instance->links = value;
}

void MainBottomUI::Hide() {
    if (instance) instance->SetActive(false);
}

void MainBottomUI::Refresh() {
    if (instance) instance->Apply();
}

void MainBottomUI::Init() {
    UIBase::Init();
    Engine::Ref<MainBottomUI> self(this);
    onClickMenu = [self](MenuIconType type) {
        if (self) self->OnClickMenu(type);
    };
    for (const auto& icon : uiMenuIcons) {
        if (!icon) continue;
        icon->Init();
        // The icon looks up the bar's onClickMenu at the moment of the tap, so replacing that one
        // handler redirects all the wired icons.
        icon->onClickMenu = [self](MenuIconType type) {
            if (self && self->onClickMenu) self->onClickMenu(type);
        };
    }
    // Folded at the start, in line with isOpenMenu_, which begins as false.
    SetOpenState(false);
}

void MainBottomUI::Apply() { SetMenuIcons(MenuIconType::Max); }

void MainBottomUI::SetMenuIcons(MenuIconType type) {
    for (const auto& icon : uiMenuIcons)
        if (icon) icon->Apply(type);
}

void MainBottomUI::SetOpenState(bool open) {
    if (sprite_MenuOpenIcon) sprite_MenuOpenIcon->SetSpriteName(open ? "M_BTN_MENU_001" : "M_BTN_MENU_002");
    if (rootMenus) rootMenus->SetActive(open);
}

void MainBottomUI::OnToggleMenuOpen() {
    isOpenMenu_ = !isOpenMenu_;
    // The row is switched on before the tween plays over it. Closing plays nothing: the tween
    // jumps back to its begin state, ready for the next opening.
    SetOpenState(isOpenMenu_);
    if (!dotMenu) return;
    if (isOpenMenu_)
        dotMenu->PlayForward();
    else
        dotMenu->SetBeginState();
}

// The name is there for the log alone, to tell which link was left unset.
void MainBottomUI::Open(const char* name, const std::function<void()>& open) {
    if (!open) {
        Engine::Debug::LogError(Text::Format("[MainBottomUI] {0} is not set; the menu opens nothing", name));
        return;
    }
    open();
}

void MainBottomUI::OnClickMenu(MenuIconType type) {
    SetMenuIcons(type);
    switch (type) {
        case MenuIconType::Player: Open("openPlayer", links.openPlayer); break;
        case MenuIconType::Mail: Open("openMail", links.openMail); break;
        case MenuIconType::Inven: Open("openInven", links.openInven); break;
        case MenuIconType::Mission: Notice("미션 컨텐츠 개발중"); break;
        case MenuIconType::Friend: Notice("친구 컨텐츠 개발중"); break;
        case MenuIconType::Option: Notice("설정 컨텐츠 개발중"); break;
        default: break;
    }
}
