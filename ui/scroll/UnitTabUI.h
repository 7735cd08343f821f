#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/toolkit/ColorSetter.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Unit {

// One tab of a tab row: title, icon and notice mark, coloured on or off.
class UnitTabUI : public UIBase {
public:
    struct SetInfo {
        int index = 0;
        std::string title;
        bool notiSwitch = false;
        std::shared_ptr<Engine::Sprite> sprite_Icon;
        std::function<void(int)> onSelect;
    };

    void Apply(const SetInfo& setInfo);
    void Select(bool select);
    // The tab's button handler.
    void OnSelect();
    const SetInfo& setInfo() const { return setInfo_; }

    Engine::Ref<Engine::Text> text_Title;
    Engine::Ref<Engine::GameObject> go_NotiIcon;
    Engine::Ref<ColorSetter> colorSetter;
    ColorSetter::State offColorState = ColorSetter::State::Normal;
    ColorSetter::State onColorState = ColorSetter::State::Normal;
    Engine::Ref<Engine::Image> image_Icon;

private:
    SetInfo setInfo_;
};

}  // namespace Unit
