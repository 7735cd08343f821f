#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The strip along the top of the lobby and the campaign: level, name, rating and the two
// moneys. One static instance for the whole run, made on the first activation and refreshed
// after every answer that changes money or team values.
class MainTopUI : public UIBase {
public:
    static void Active(bool show);
    static void Hide();
    // Both only act on a live instance.
    static void Refresh();
    static void RefreshMoney();

    void Apply();
    void Init() override;

    static inline Engine::Ref<MainTopUI> instance;

    Engine::Ref<Engine::GameObject> goTeamInfo;
    Engine::Ref<Engine::Text> label_TeamLevel;
    Engine::Ref<Engine::Text> label_TeamName;
    Engine::Ref<Engine::Text> label_RatingValue;
    Engine::Ref<Engine::Text> label_CashValue;
    Engine::Ref<Engine::Text> label_GoldValue;

private:
    void SetMoney();
    void SetTeamInfo();
};
