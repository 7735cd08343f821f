#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/team/TeamManageLinks.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class RawImage;
class Slider;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// The club's card: logo, badge, name, rating, level with its experience bar and the day the
// account was made, with the way to the name change and the club's development screens.
class TeamManagementBoxUI : public UIBase {
public:
    static TeamManagementBoxUI* Open(const TeamManageLinks& links);
    static void Close();

    void SetLinks(const TeamManageLinks& links);
    void Apply();
    // Free while the account has used fewer changes than the design's free count; otherwise
    // refused with a toast when the account cannot pay. The name is trimmed and checked first.
    void SendNameChange(std::string_view name);

    void OnClickNameChange();
    void OnClickBadge();
    void OnClickTeamBuff();
    void OnClickTeamUpgrade();
    void OnClickTeamUniform();
    void OnClickTeamRecord();
    void OnClickClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    // The percentage of the level's experience, truncated to one decimal ("46.2%"); "0%" when
    // the level needs no experience.
    static std::string ExpPercentText(std::int64_t exp, std::int64_t needExp);

    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_TeamTopLogo;
    Engine::Ref<Engine::RawImage> texture_TeamBadge;
    Engine::Ref<Engine::Text> label_AccountName;
    Engine::Ref<Engine::Text> label_RatingValue;
    Engine::Ref<Engine::Text> label_TeamLevel;
    Engine::Ref<Engine::Text> label_TeamExpValue;
    Engine::Ref<Engine::Text> label_TeamExpPercent;
    Engine::Ref<Engine::Slider> slider_TeamExp;
    Engine::Ref<Engine::Text> label_AccountCreate;
    std::vector<Engine::Ref<Engine::GameObject>> arrayTeamLogoFx;
    TeamManageLinks links;

private:
    void SetLogo();
    void SetBadge();
    void SetLevel();

    // Its own slot over the links' answers.
    ScreenAnswers answers_{UI::TeamManagementBoxUI};
};
