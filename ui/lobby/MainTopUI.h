#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class GameObject;
class RawImage;
class Slider;
class Text;
}  // namespace Engine

// The strip along the top of the lobby and the campaign: badge, level and experience, the two
// moneys, and in the lobby the club's name and rating, in the campaign the experience as a
// percentage and the content's name. One static instance for the whole run, made on the first
// activation and refreshed after every answer that changes money or team values.
class MainTopUI : public UIBase {
public:
    // What the bar reaches beyond the screens, handed in by the shell that shows it: the two
    // boxes its buttons open, the scene it stands in, and its answers.
    struct Links {
        std::function<void()> openShop;
        std::function<void()> openTeamManagement;
        std::function<bool()> inCampaign;
        ScreenAnswers answers{UI::MainTopUI};
    };

    // Makes the bar when there is none, then shows or hides it and fills the scene's group; the
    // bar keeps the links it has.
    static void Active(bool show);
    // As above, and the bar takes these links and registers its answers through them.
    static void Active(bool show, const Links& links);
    static void Hide();
    // Both only act on a live instance.
    static void Refresh();
    static void RefreshMoney();

    void Apply();
    void SetLinks(const Links& value);
    void OnClickMoveShop();
    void OnClickAccount();
    void Init() override;
    void Clear() override;

    // The experience bar's range for the account: the cumulative experience of the level
    // before (0 at level 1 or without its row) up to the level's own, and the percentage into
    // the level, cut to one decimal ("16.6"), 0 when the level needs no experience.
    struct ExpRange {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t value = 0;
        std::int64_t need = 0;
    };
    static ExpRange GetExpRange();
    static std::string GetExpPercentText(const ExpRange& range);

    static inline Engine::Ref<MainTopUI> instance;

    // The lobby group.
    Engine::Ref<Engine::GameObject> goTeamInfo;
    Engine::Ref<Engine::RawImage> texture_Badge;
    Engine::Ref<Engine::Text> label_TeamLevel;
    Engine::Ref<Engine::Slider> slider_TeamExp;
    Engine::Ref<Engine::Text> label_TeamName;
    Engine::Ref<Engine::Text> label_RatingValue;
    // The money labels.
    Engine::Ref<Engine::Text> label_CashValue;
    Engine::Ref<Engine::Text> label_GoldValue;
    // The campaign group.
    Engine::Ref<Engine::GameObject> goContentGroup;
    Engine::Ref<Engine::RawImage> content_Badge;
    Engine::Ref<Engine::Text> content_TeamLevel;
    Engine::Ref<Engine::Slider> content_TeamExp;
    Engine::Ref<Engine::Text> label_TeamExpPercent;
    Engine::Ref<Engine::Text> label_ContentName;

    bool isContentinfo = false;
    Links links;

private:
    static bool Make();
    void SetMoney();
    void SetActiveSceneType();
    void SetTeamInfo();
    void SetContentInfo();
    void RegistAnswers();
    void ClearAnswers();

    bool registered_ = false;
};
