#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class Image;
class Text;
class UIEffect;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}
class TeamUpgradeRuneBase;

// The widget of one upgrade node: icon, name, effect and the marks of a running or finished
// development. While shown it turns a running development whose time is over into a finished
// one, in the model too. The node belongs to the upgrade manager.
class TeamUpgradeNodeUI : public UIBase {
public:
    void Apply(TeamUpgradeRuneBase* node);
    void SetSelect(bool value);
    void OnClickItem();

    void Update() override;

    Engine::Ref<Engine::UIEffect> grayScale;
    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Value;
    Engine::Ref<Engine::Text> label_Complete;
    Engine::Ref<Engine::Text> label_Developing;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_Icon;
    Engine::Ref<Engine::Image> img_Select;
    Engine::Ref<Engine::GameObject> go_Complete;
    Engine::Ref<Engine::GameObject> go_Developing;
    TeamUpgradeRuneBase* dataBase = nullptr;
    std::function<void(TeamUpgradeRuneBase*)> onClickItem;

private:
    void SetStateMarks();
};
