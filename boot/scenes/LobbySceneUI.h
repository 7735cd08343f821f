/*
 * Declares a screen that reports start, disconnect and name change through callbacks, which its
 * owner sets after opening it; an empty callback makes the click do nothing.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string>

namespace Engine {
class InputField;
}
namespace Vesk::UI {
class UIButton;
class UILabel;
}  // namespace Vesk::UI

// The lobby screen: the account name with a name input, and the ways out of the lobby.
class LobbySceneUI : public UIBase {
public:
    static constexpr const char* RefreshKey = "RefrashUserName";

    LobbySceneUI() = default;
    // Copies the widget references but not the callbacks or userName, so a copy must be connected
    // anew. A new widget field has to be added here as well.
    LobbySceneUI(const LobbySceneUI& other)
        : UIBase(other),
          inputFieid(other.inputFieid),
          label_Before(other.label_Before),
          label_After(other.label_After),
          btn_UserName(other.btn_UserName) {}

    void Init() override;
    void OnDestroy() override;

    void RefrashUserNameUI();
    void OnEndInput();
    void OnClickUserNameChange();
    void OnClickGameStart();
    void OnClickDisconnect();
    void OnClickRosterChange();
    void OnClickCampaign();

    std::function<void()> onGameStart;
    std::function<void()> onDisconnect;
    std::function<void(const std::string&)> onUserNameChange;

    Engine::Ref<Engine::InputField> inputFieid;
    Engine::Ref<Vesk::UI::UILabel> label_Before;
    Engine::Ref<Vesk::UI::UILabel> label_After;
    Engine::Ref<Vesk::UI::UIButton> btn_UserName;

    // The name a change would send: the account's after a refresh, the typed one after OnEndInput.
    std::string userName;
};
