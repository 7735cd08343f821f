#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class ColorSetter;

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

// The shared look of the program's drop-downs: closed and open backgrounds, caption and item
// texts and the list template, made under each drop-down from one template.
class DropdownContent : public UIBase {
public:
    Engine::Ref<Engine::GameObject> BG;
    Engine::Ref<Engine::GameObject> openBG;
    Engine::Ref<ColorSetter> textColor;
    Engine::Ref<Engine::RectTransform> template_;
    Engine::Ref<Engine::Text> captionText;
    Engine::Ref<Engine::Text> itemText;
    Engine::Ref<Engine::GameObject> topGroup;
    Engine::Ref<Engine::GameObject> botGroup;
};
